/*
 * Implements the CommandDialogs interface with modal wxWidgets dialogs; the choosers write their
 * results only on OK.
 */
#pragma once

#include "widgets/CommandDialogs.h"

// The main window's dialogs as the toolkit shows them.
class WxCommandDialogs : public CommandDialogs
{
public:
    bool ChooseFile(wxWindow* parent, const wxString& message, const wxString& filter,
                    wxString& path) override;
    // path goes in as the folder the dialog starts from, and stays unchanged on cancel.
    bool ChooseFolder(wxWindow* parent, const wxString& message, wxString& path) override;
    bool ChooseSaveFile(wxWindow* parent, const wxString& message, const wxString& filter,
                        wxString& path, int& filterIndex) override;
    // An out-of-range selection preselects nothing; OK on empty names gives -1.
    bool ChooseOne(wxWindow* parent, const wxString& message, const wxString& caption,
                   const wxArrayString& names, int& selection) override;
    int ShowModal(wxDialog& dialog) override;
};
