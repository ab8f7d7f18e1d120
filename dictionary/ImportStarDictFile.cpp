/*
 * Runs one StarDict import from the options dialog to the result box. The caller must have set
 * theData, which is used unchecked. A false result means Cancel or a failed import, and
 * hooks.refresh has not been called then, so the caller refreshes the page itself.
 */
#include "dictionary/ImportStarDictFile.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/DlgImportSD.h"
#include "dictionary/core/StarDictImport.h"

#include <wx/evtloop.h>

bool ImportStarDictFile(const wxString& indexPath, wxWindow* parent, const StarDictImportHooks& hooks)
{
    DlgImportSD dialog(parent, wxID_ANY);
    dialog.SetIgnore(theData->GetSetting('i', "ignore"));
    dialog.SetIgnoreStart(theData->GetSetting('i', "ignore_start"));
    const int result = hooks.showDialog ? hooks.showDialog(dialog) : dialog.ShowModal();
    if (result != wxID_OK)
        return false;

    const StarDictOptions options = dialog.GetOptions();
    // Stored before the import starts, so the texts are kept for the next dialog even if the files
    // cannot be read.
    theData->SetSetting('i', "ignore", options.ignore, true);
    theData->SetSetting('i', "ignore_start", options.ignoreStart, true);

    StarDictImport import(options);
    if (hooks.setStatus) {
        import.SetProgress([&hooks](int count) {
            // The lambda holds hooks by reference, which is enough because import ends within this
            // call.
            hooks.setStatus(wxString::Format("Imported: %d", count));
            // Nothing repaints while the import runs: let the painting
            // through, and nothing the user does.
            if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
                loop->YieldFor(wxEVT_CATEGORY_UI);
        });
    }
    if (!import.ImportFiles(indexPath))
        return false;
    if (hooks.refresh)
        hooks.refresh();
    Ui().ShowInformation(wxString::Format(_("Successfully inserted %d records"), import.GetCount()));
    return true;
}
