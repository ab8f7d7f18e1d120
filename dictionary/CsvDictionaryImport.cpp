/*
 * Takes the user's choices from the dialog and hands them to ImportCsvWords together with the
 * path, since the dialog has only previewed the first rows.
 */
#include "dictionary/CsvDictionaryImport.h"

#include "data/UserInterface.h"
#include "dictionary/DlgImportCSV.h"
#include "dictionary/core/CsvWordImport.h"

int RunCsvDictionaryImport(wxWindow* parent, const wxString& path, const std::function<void()>& refresh,
                           const CsvDialogRunner& showModal)
{
    wxArrayString titles;
    titles.Add(_("Foreign"));
    titles.Add(_("Native"));
    titles.Add(_("Group"));
    DlgImportCSV dialog(parent, wxID_ANY, path, titles);
    // An empty std::function tests false, so the default argument leads to the real ShowModal.
    const int answer = showModal ? showModal(dialog) : dialog.ShowModal();
    if (answer != wxID_OK) {
        if (refresh)
            refresh();
        return -1;
    }

    const int count = ImportCsvWords(path, dialog.GetCharset(), dialog.GetChoices());
    if (refresh)
        refresh();
    // Zero is reported as well; only a negative count skips the box.
    if (count >= 0)
        Ui().ShowInformation(wxString::Format(_("Successfully inserted %d records"), count));
    return count;
}
