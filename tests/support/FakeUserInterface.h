#pragma once

#include "data/UserInterface.h"

#include <deque>
#include <optional>
#include <vector>

// Records what the program shows and answers its questions from a script.
class FakeUserInterface : public UserInterface
{
public:
    struct Message : MessageOptions
    {
        wxString text;
        bool Is(MessageIcon kind, MessageButtons offered = MessageButtons::Ok) const
        {
            return icon == kind && buttons == offered;
        }
    };
    using Question = TextQuestion;

    bool ShowBox(const wxString& text, const MessageOptions& options) override;
    bool AskForText(const TextQuestion& question, wxString& answer) override;
    void BeginBusy() override;
    void EndBusy() override;
    void ShowWorkStatus(const wxString& text) override;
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
    // The answers of the boxes asking Yes or No, in turn (true for Yes); No
    // once none is left.
    std::deque<bool> messageAnswers;
    std::vector<wxString> sounds;
    std::vector<wxString> urls;
    bool openUrlResult = true;
    int busyDepth = 0;
    int busyCalls = 0;
    std::vector<wxString> workStatus; // each text shown, an empty one for putting back
};
