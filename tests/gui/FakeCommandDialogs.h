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
    struct Asked
    {
        wxWindow* parent;
        wxString message;
        wxString caption;
        wxString initial;
    };
    struct Choice
    {
        wxString message;
        wxString caption;
        wxArrayString names;
        int preselected;
    };
    struct Message
    {
        wxWindow* parent;
        wxString text;
        wxString caption;
        long style;
    };

    bool ChooseFile(wxWindow* parent, const wxString& message, const wxString& filter,
                    wxString& path) override;
    bool ChooseFolder(wxWindow* parent, const wxString& message, wxString& path) override;
    bool ChooseSaveFile(wxWindow* parent, const wxString& message, const wxString& filter, wxString& path,
                        int& filterIndex) override;
    bool ChooseOne(wxWindow* parent, const wxString& message, const wxString& caption,
                   const wxArrayString& names, int& selection) override;
    bool AskText(wxWindow* parent, const wxString& message, const wxString& caption,
                 const wxString& initial, wxString& answer) override;
    int ShowMessage(wxWindow* parent, const wxString& text, const wxString& caption, long style) override;
    int ShowModal(wxDialog& dialog) override;

    // nullopt answers Cancel.
    std::deque<std::optional<wxString>> files;
    std::deque<std::optional<wxString>> folders;
    // A path and the file type chosen in the save dialog.
    std::deque<std::optional<std::pair<wxString, int>>> saveFiles;
    std::deque<std::optional<int>> choices;
    std::deque<std::optional<wxString>> texts;
    std::deque<int> modalResults;
    // The buttons that message boxes answer with, in turn; wxOK once none is left.
    std::deque<int> messageAnswers;
    // When set, runs every modal dialog for real instead of modalResults.
    std::function<int(wxDialog&)> runModal;

    std::vector<wxString> fileFilters;
    // The message and starting folder of each folder dialog.
    std::vector<std::pair<wxString, wxString>> foldersAsked;
    std::vector<wxString> fileMessages;
    std::vector<wxString> saveFilters;
    std::vector<wxString> saveMessages;
    std::vector<Choice> choicesAsked;
    std::vector<Asked> textsAsked;
    std::vector<Message> messages;
    std::vector<wxString> modalTitles;
};
