// The import and export commands of the main window.
#include "app/CommandDialogs.h"
#include "app/MainFrame.h"
#include "data/CData.h"
#include "dictionary/CsvDictionaryImport.h"
#include "dictionary/DlgImportCSV.h"
#include "dictionary/DlgImportSD.h"
#include "dictionary/ImportStarDictFile.h"

#include <wx/filename.h>
#include <wx/statusbr.h>

void MainFrame::ImportFile(wxCommandEvent&)
{
    if (!theData)
        return;
    wxString path;
    if (!Dialogs().ChooseFile(this, _("Choose a file"),
                              "All supported|*.idx;*.csv|StarDict files (*.idx)|*.idx|CSV files (*.csv)|*.csv", path))
        return;
    theData->ClearActiveGroups();
    // The count of an earlier import is not this one's.
    SetStatusText(wxEmptyString, 0);
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "idx")
        ImportStarDict(path);
    else if (extension == "csv")
        ImportCsvDictionary(path);
    else
        RefreshCurrentPage(); // the active groups were cleared all the same
}

void MainFrame::ImportStarDict(const wxString& indexPath)
{
    StarDictImportHooks hooks;
    hooks.setStatus = [this](const wxString& text) {
        SetStatusText(text, 0);
        if (wxStatusBar* bar = GetStatusBar())
            bar->Update();
    };
    hooks.refresh = [this] { RefreshCurrentPage(); };
    hooks.showDialog = [](DlgImportSD& dialog) { return Dialogs().ShowModal(dialog); };
    // Nothing read (a cancelled dialog, files that cannot be opened): the
    // page still has to show that every word is active again.
    if (!ImportStarDictFile(indexPath, this, hooks))
        RefreshCurrentPage();
}

void MainFrame::ImportCsvDictionary(const wxString& path)
{
    RunCsvDictionaryImport(this, path, [this] { RefreshCurrentPage(); },
                           [](DlgImportCSV& dialog) { return Dialogs().ShowModal(dialog); });
}

void MainFrame::ImportSpelling(wxCommandEvent&)
{
}

void MainFrame::ImportExpressions(wxCommandEvent&)
{
}

void MainFrame::ExportCsv(wxCommandEvent&)
{
}
