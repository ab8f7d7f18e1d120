#include "tests/support/FakeUserInterface.h"

int FakeUserInterface::ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    messages.push_back({text, caption, style, parent});
    if (!(style & wxYES_NO) || messageAnswers.empty())
        return wxOK;
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

bool FakeUserInterface::AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                                wxString& answer, wxWindow* parent)
{
    questions.push_back({prompt, title, initial, parent});
    if (answers.empty())
        return false;
    std::optional<wxString> next = answers.front();
    answers.pop_front();
    if (!next)
        return false;
    answer = *next;
    return true;
}

std::vector<FakeUserInterface::Message> FakeUserInterface::YesNoBoxes() const
{
    std::vector<Message> boxes;
    for (const Message& message : messages)
        if (message.style & wxYES_NO)
            boxes.push_back(message);
    return boxes;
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
