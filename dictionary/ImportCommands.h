#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

// What the import commands need of the main window: the visible page shown
// again after the course changed, and the status bar's text.
struct ImportCommandHooks
{
    std::function<void()> refresh;
    std::function<void(const wxString&)> setStatus;
};

// Dictionary > Import...: a StarDict index or a CSV file of words, chosen by
// its extension, into the course; the active groups are cleared first.
void RunImportCommand(wxWindow* parent, const ImportCommandHooks& hooks);
// The StarDict import of one index file.
void RunStarDictImport(wxWindow* parent, const wxString& indexPath, const ImportCommandHooks& hooks);
// The CSV imports of spellings and of expressions, and the CSV export.
void RunSpellingImport(wxWindow* parent, const ImportCommandHooks& hooks);
void RunExpressionImport(wxWindow* parent, const ImportCommandHooks& hooks);
void RunExportCommand(wxWindow* parent);
