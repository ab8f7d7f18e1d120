#pragma once

#include "app/WxUserInterface.h"
#include "tests/support/FakeUserInterface.h"

// Records every box in a fake, but asks the questions (text entry, Yes or No)
// with the real dialogs, which wxTEST_DIALOG answers as the learner would.
class DialogQuestions : public UserInterface
{
public:
    explicit DialogQuestions(FakeUserInterface& recorder) : m_recorder(recorder) {}

    bool ShowBox(const wxString& text, const MessageOptions& options) override
    {
        const bool answer = m_recorder.ShowBox(text, options);
        return options.buttons == MessageButtons::YesNo ? m_real.ShowBox(text, options) : answer;
    }
    bool AskForText(const TextQuestion& question, wxString& answer) override
    {
        m_recorder.questions.push_back(question);
        return m_real.AskForText(question, answer);
    }
    void BeginBusy() override { m_recorder.BeginBusy(); }
    void EndBusy() override { m_recorder.EndBusy(); }
    void ShowWorkStatus(const wxString& text) override { m_recorder.ShowWorkStatus(text); }
    bool PlaySound(const wxString& path) override { return m_recorder.PlaySound(path); }
    bool OpenUrl(const wxString& url) override { return m_recorder.OpenUrl(url); }

private:
    FakeUserInterface& m_recorder;
    WxUserInterface m_real;
};
