#pragma once

#include "data/UserInterface.h"

#include <deque>
#include <optional>
#include <vector>

// Records what the program shows and answers its questions from a script.
class FakeUserInterface : public UserInterface
{
public:
    struct Message
    {
        wxString text;
        wxString caption;
        long style;
        wxWindow* parent;
    };
    struct Question
    {
        wxString prompt;
        wxString title;
        wxString initial;
        wxWindow* parent;
    };

    int ShowMessage(const wxString& text, const wxString& caption, long style,
                    wxWindow* parent = nullptr) override;
    bool AskText(const wxString& prompt, const wxString& title, const wxString& initial, wxString& answer,
                 wxWindow* parent = nullptr) override;
    void BeginBusy() override;
    void EndBusy() override;
    bool PlaySound(const wxString& path) override;
    bool OpenUrl(const wxString& url) override;

    // Queues the answer to the next text question; nullopt means Cancel.
    // An unscripted question is answered with Cancel.
    void AnswerText(std::optional<wxString> answer) { answers.push_back(std::move(answer)); }
    // The boxes shown that asked Yes or No, in turn.
    std::vector<Message> YesNoBoxes() const;

    std::vector<Message> messages;
    std::vector<Question> questions;
    std::deque<std::optional<wxString>> answers;
    // The buttons that boxes asking Yes or No answer with, in turn; wxOK once
    // none is left. A box with OK alone answers wxOK.
    std::deque<int> messageAnswers;
    std::vector<wxString> sounds;
    std::vector<wxString> urls;
    bool openUrlResult = true;
    int busyDepth = 0;
    int busyCalls = 0;
};
