#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxDialog;
class wxWindow;

// The modal dialogs of the main window's commands (messages and text
// questions go through Ui()). The program shows real dialogs; tests install
// their own answers.
class CommandDialogs
{
public:
    virtual ~CommandDialogs() = default;

    // A file dialog for opening an existing file; false on Cancel.
    virtual bool ChooseFile(wxWindow* parent, const wxString& message, const wxString& filter,
                            wxString& path) = 0;
    // A folder dialog starting at path; on OK path is the chosen folder.
    virtual bool ChooseFolder(wxWindow* parent, const wxString& message, wxString& path) = 0;
    // A file dialog for saving, which asks before an existing file is
    // replaced; filterIndex gives the file type chosen. False on Cancel.
    virtual bool ChooseSaveFile(wxWindow* parent, const wxString& message, const wxString& filter,
                                wxString& path, int& filterIndex) = 0;
    // A single-choice dialog. selection comes in as the item to preselect
    // (-1 keeps the dialog's default) and goes out as the chosen item (-1 for
    // none); false on Cancel.
    virtual bool ChooseOne(wxWindow* parent, const wxString& message, const wxString& caption,
                           const wxArrayString& names, int& selection) = 0;
    // Runs a dialog modally and returns its result.
    virtual int ShowModal(wxDialog& dialog) = 0;
};

// The dialogs in force: the real ones unless a test installed others.
CommandDialogs& Dialogs();
// Installs dialogs (not owned); null restores the real ones.
void SetCommandDialogs(CommandDialogs* dialogs);
