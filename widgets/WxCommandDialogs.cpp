#include "widgets/WxCommandDialogs.h"

#include "widgets/CaseBlindFilter.h"
#include "widgets/StandardButtonLabels.h"

#include <wx/choicdlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>

bool WxCommandDialogs::ChooseFile(wxWindow* parent, const wxString& message, const wxString& filter,
                                  wxString& path)
{
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString, CaseBlindFilter(filter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}

bool WxCommandDialogs::ChooseFolder(wxWindow* parent, const wxString& message, wxString& path)
{
    wxDirDialog dialog(parent, message, path);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}

bool WxCommandDialogs::ChooseSaveFile(wxWindow* parent, const wxString& message, const wxString& filter,
                                      wxString& path, int& filterIndex)
{
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString, filter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    filterIndex = dialog.GetFilterIndex();
    return true;
}

bool WxCommandDialogs::ChooseOne(wxWindow* parent, const wxString& message, const wxString& caption,
                                 const wxArrayString& names, int& selection)
{
    wxSingleChoiceDialog dialog(parent, message, caption, names);
    if (selection >= 0 && selection < static_cast<int>(names.size()))
        dialog.SetSelection(selection);
    LabelStandardButtons(&dialog);
    dialog.Fit();
    for (wxWindow* child : dialog.GetChildren()) {
        auto* list = dynamic_cast<wxListBox*>(child);
        if (list == nullptr)
            continue;
        // GTK lays the list out at its least height first, where its
        // scrollbar does not fit, and says so on the console.
        list->SetMinSize(wxSize(-1, 8 * list->GetCharHeight()));
        dialog.Fit();
        // The list takes the keys once the dialog is up, so that the
        // arrows choose a course.
        dialog.CallAfter([list] { list->SetFocus(); });
    }
    // Its own centring came before the fitting.
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    selection = names.empty() ? -1 : dialog.GetSelection();
    return true;
}

int WxCommandDialogs::ShowModal(wxDialog& dialog)
{
    // At the size it has now, whatever place its constructor gave it.
    dialog.CentreOnParent();
    return dialog.ShowModal();
}
