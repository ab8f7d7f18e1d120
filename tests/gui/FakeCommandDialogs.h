#pragma once

#include "widgets/CommandDialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Answers the main window's dialogs from a script and records what they were
// asked; an unscripted dialog is cancelled.
class FakeCommandDialogs : public CommandDialogs
{
public:
    struct Choice
    {
        wxString message;
        wxString caption;
        wxArrayString names;
        int preselected;
    };

    bool ChooseFile(wxWindow* parent, const wxString& message, const wxString& filter,
                    wxString& path) override;
    bool ChooseFolder(wxWindow* parent, const wxString& message, wxString& path) override;
    bool ChooseSaveFile(wxWindow* parent, const wxString& message, const wxString& filter, wxString& path,
                        int& filterIndex) override;
    bool ChooseOne(wxWindow* parent, const wxString& message, const wxString& caption,
                   const wxArrayString& names, int& selection) override;
    int ShowModal(wxDialog& dialog) override;

    // nullopt answers Cancel.
    std::deque<std::optional<wxString>> files;
    std::deque<std::optional<wxString>> folders;
    // A path and the file type chosen in the save dialog.
    std::deque<std::optional<std::pair<wxString, int>>> saveFiles;
    std::deque<std::optional<int>> choices;
    std::deque<int> modalResults;
    // When set, runs every modal dialog for real instead of modalResults.
    std::function<int(wxDialog&)> runModal;

    std::vector<wxString> fileFilters;
    // The message and starting folder of each folder dialog.
    std::vector<std::pair<wxString, wxString>> foldersAsked;
    std::vector<wxString> fileMessages;
    std::vector<wxString> saveFilters;
    std::vector<wxString> saveMessages;
    std::vector<Choice> choicesAsked;
    std::vector<wxString> modalTitles;
};
