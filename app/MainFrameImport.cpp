// The import and export commands of the main window; their work is in the
// dictionary's import commands.
#include "app/MainFrame.h"

#include <wx/statusbr.h>

ImportCommandHooks MainFrame::ImportHooks()
{
    ImportCommandHooks hooks;
    hooks.refresh = [this] { RefreshCurrentPage(); };
    hooks.setStatus = [this](const wxString& text) {
        SetStatusText(text, 0);
        if (wxStatusBar* bar = GetStatusBar())
            bar->Update();
    };
    return hooks;
}

void MainFrame::ImportFile(wxCommandEvent&)
{
    RunImportCommand(this, ImportHooks());
}

void MainFrame::ImportSpelling(wxCommandEvent&)
{
    RunSpellingImport(this, ImportHooks());
}

void MainFrame::ImportExpressions(wxCommandEvent&)
{
    RunExpressionImport(this, ImportHooks());
}

void MainFrame::ExportCsv(wxCommandEvent&)
{
    RunExportCommand(this);
}
