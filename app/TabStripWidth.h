#pragma once

class wxAuiNotebook;
class wxDC;

// The width a notebook's tab strip needs to show every caption in full,
// without its scroll buttons, whichever tab is the current one (the current
// tab may be drawn wider). Measured with the notebook's own tab art in dc.
int TabStripWidth(wxAuiNotebook* notebook, wxDC& dc);
