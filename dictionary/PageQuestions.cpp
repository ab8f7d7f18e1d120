/*
 * Asks the user for a text or for Yes or No in modal dialogs.
 */
#include "dictionary/PageQuestions.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/translation.h>

bool AskText(wxWindow* parent, const wxString& title, const wxString& prompt, const wxString& value, bool centre,
             wxString& answer)
{
    wxTextEntryDialog dialog(parent, prompt, title, value, centre ? wxOK | wxCANCEL | wxCENTRE : wxOK | wxCANCEL);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Written after OK alone, so Cancel leaves the caller's text as it was. Blank input still
    // returns true, with an empty answer.
    answer = dialog.GetValue();
    answer.Trim(true).Trim(false);
    return true;
}

bool AskYesNo(wxWindow* parent, const wxString& text)
{
    return wxMessageBox(text, _("Question"), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}
