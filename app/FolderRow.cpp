/*
 * Builds a text box and a button side by side and ties the button to the folder dialog. The sizer
 * is left unattached: the page must add it to its own layout.
 */
#include "app/FolderRow.h"

#include "widgets/CommandDialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

FolderRow::FolderRow(wxWindow* page, wxWindowID textId, wxWindowID buttonId, const wxString& caption)
{
    sizer = new wxBoxSizer(wxHORIZONTAL);
    path = new wxTextCtrl(page, textId, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY,
                          wxDefaultValidator, "ID_TEXTCTRL1");
    sizer->Add(path, 1, wxEXPAND, 0);
    button = new wxButton(page, buttonId, "...", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "ID_BUTTON1");
    // At least 20 pixels wide: a best width of 14 becomes 20, one of 32 stays.
    button->SetInitialSize(wxSize(std::max(20, button->GetBestSize().x), -1));
    sizer->Add(button, 0, wxALIGN_CENTER_VERTICAL, 0);

    // The handler copies this pointer instead of capturing the row, which may be gone before the
    // button.
    wxTextCtrl* box = path;
    button->Bind(wxEVT_BUTTON, [page, box, caption](wxCommandEvent&) {
        wxString chosen = box->GetValue();
        if (Dialogs().ChooseFolder(page, caption, chosen))
            box->ChangeValue(chosen);
    });
}
