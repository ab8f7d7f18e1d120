#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// The size a page asks for to show everything it holds: for a scrolled page
// its content rather than the little it takes with scrollbars, for a notebook
// (or a page holding one) its biggest page with the tabs. Measured from the
// controls' best sizes as they are laid out now, so a text that wraps counts
// with the lines it has at its current width. GTK gives some controls their
// theme's full size only once they have been on screen: a page not yet shown
// may measure smaller than it will be.
wxSize PageContentSize(wxWindow* page);
