// The import and export commands of the main window; for now they do nothing.
#include "app/MainFrame.h"

void MainFrame::ImportFile(wxCommandEvent&)
{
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
