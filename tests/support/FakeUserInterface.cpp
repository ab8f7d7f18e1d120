#include "tests/support/FakeUserInterface.h"

void FakeUserInterface::ShowMessage(const wxString& text, const wxString& caption, MessageIcon icon)
{
    messages.push_back({text, caption, icon});
}

bool FakeUserInterface::AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                                wxString& answer)
{
    questions.push_back({prompt, title, initial});
    if (answers.empty())
        return false;
    std::optional<wxString> next = answers.front();
    answers.pop_front();
    if (!next)
        return false;
    answer = *next;
    return true;
}

void FakeUserInterface::BeginBusy()
{
    ++busyDepth;
    ++busyCalls;
}

void FakeUserInterface::EndBusy()
{
    --busyDepth;
}

bool FakeUserInterface::PlaySound(const wxString& path)
{
    sounds.push_back(path);
    return true;
}

bool FakeUserInterface::OpenUrl(const wxString& url)
{
    urls.push_back(url);
    return openUrlResult;
}
