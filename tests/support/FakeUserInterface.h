#pragma once

#include "data/UserInterface.h"

#include <deque>
#include <optional>
#include <vector>

// Records what the data layer shows and answers its questions from a script.
class FakeUserInterface : public UserInterface
{
public:
    struct Message
    {
        wxString text;
        wxString caption;
        MessageIcon icon;
    };
    struct Question
    {
        wxString prompt;
        wxString title;
        wxString initial;
    };

    void ShowMessage(const wxString& text, const wxString& caption, MessageIcon icon) override;
    bool AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                 wxString& answer) override;
    void BeginBusy() override;
    void EndBusy() override;
    bool PlaySound(const wxString& path) override;
    bool OpenUrl(const wxString& url) override;

    // Queues the answer to the next text question; nullopt means Cancel.
    // An unscripted question is answered with Cancel.
    void AnswerText(std::optional<wxString> answer) { answers.push_back(std::move(answer)); }

    std::vector<Message> messages;
    std::vector<Question> questions;
    std::deque<std::optional<wxString>> answers;
    std::vector<wxString> sounds;
    std::vector<wxString> urls;
    bool openUrlResult = true;
    int busyDepth = 0;
    int busyCalls = 0;
};
