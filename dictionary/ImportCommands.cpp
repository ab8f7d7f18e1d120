#include "dictionary/ImportCommands.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/CsvDictionaryImport.h"
#include "dictionary/DlgImportCSV.h"
#include "dictionary/DlgImportSD.h"
#include "dictionary/ImportStarDictFile.h"
#include "dictionary/core/CsvExport.h"
#include "dictionary/core/CsvExpressionImport.h"
#include "dictionary/core/CsvSpellingImport.h"
#include "widgets/CommandDialogs.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

using CsvImporter = int (*)(const wxString& path, CsvCharset charset, const CsvChoices& choices);

// The frame of the expression and spelling imports: the file, how to read
// it (columns "Foreign" and secondTitle), the import, then the page and the
// count in an "Information" box. Cancel and an unreadable file change nothing.
void RunCsvImportCommand(wxWindow* parent, const ImportCommandHooks& hooks, const wxString& secondTitle,
                         CsvImporter import, const wxString& message)
{
    if (!theData)
        return;
    wxString path;
    if (!Dialogs().ChooseFile(parent, _("Choose a file"), "CSV files (*.csv)|*.csv", path))
        return;
    wxArrayString titles;
    titles.Add(_("Foreign"));
    titles.Add(secondTitle);
    DlgImportCSV dialog(parent, wxID_ANY, path, titles);
    if (Dialogs().ShowModal(dialog) != wxID_OK)
        return;
    const int count = import(path, dialog.GetCharset(), dialog.GetChoices());
    if (count < 0)
        return;
    hooks.refresh();
    Ui().ShowInformation(wxString::Format(message, count));
}

} // namespace

void RunImportCommand(wxWindow* parent, const ImportCommandHooks& hooks)
{
    if (!theData)
        return;
    wxString path;
    if (!Dialogs().ChooseFile(parent, _("Choose a file"),
                              "All supported|*.idx;*.csv|StarDict files (*.idx)|*.idx|CSV files (*.csv)|*.csv", path))
        return;
    theData->ClearActiveGroups();
    // The count of an earlier import is not this one's.
    hooks.setStatus(wxEmptyString);
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (extension == "idx")
        RunStarDictImport(parent, path, hooks);
    else if (extension == "csv")
        RunCsvDictionaryImport(parent, path, hooks.refresh,
                               [](DlgImportCSV& dialog) { return Dialogs().ShowModal(dialog); });
    else
        hooks.refresh(); // the active groups were cleared all the same
}

void RunStarDictImport(wxWindow* parent, const wxString& indexPath, const ImportCommandHooks& hooks)
{
    StarDictImportHooks starDict;
    starDict.setStatus = hooks.setStatus;
    starDict.refresh = hooks.refresh;
    starDict.showDialog = [](DlgImportSD& dialog) { return Dialogs().ShowModal(dialog); };
    // Nothing read (a cancelled dialog, files that cannot be opened): the
    // page still has to show that every word is active again.
    if (!ImportStarDictFile(indexPath, parent, starDict))
        hooks.refresh();
}

void RunSpellingImport(wxWindow* parent, const ImportCommandHooks& hooks)
{
    RunCsvImportCommand(parent, hooks, _("Spelling"), ImportCsvSpellings, _("Successfully updated %d records"));
}

void RunExpressionImport(wxWindow* parent, const ImportCommandHooks& hooks)
{
    RunCsvImportCommand(parent, hooks, _("Native"), ImportCsvExpressions, _("Successfully imported %d expressions"));
}

void RunExportCommand(wxWindow* parent)
{
    if (!theData)
        return;
    wxString path;
    int layout = 0;
    if (!Dialogs().ChooseSaveFile(
            parent, _("Save file path"),
            "CSV files (Foreign words with separator)|*.csv|CSV files (Foreign words in new line)|*.csv", path,
            layout))
        return;
    // A name typed without an extension gets the one of its file type, so
    // that Import... offers the file again.
    if (wxFileName(path).GetExt().empty()) {
        path += path.EndsWith(".") ? "csv" : ".csv";
        // The dialog asked about the name as typed, not about this one.
        if (wxFileExists(path) &&
            !Ui().AskYesNo(WithPath(_("File already exists. Replace it?"), path), parent, true))
            return;
    }
    const int count = ExportCsvFile(path, layout != 0);
    if (count >= 0)
        Ui().ShowInformation(wxString::Format(_("Successfully exported %d records"), count));
}
