/*
 * Each call is stored in a public list or counter before an answer is worked out, so a test also
 * sees the boxes and questions it did not script. Scripted answers leave their queue from the
 * front, one per question. An empty queue declines instead of waiting.
 */
#include "tests/support/FakeUserInterface.h"

bool FakeUserInterface::ShowBox(const wxString& text, const MessageOptions& options)
{
    Message message;
    static_cast<MessageOptions&>(message) = options;
    message.text = text;
    messages.push_back(message);
    // Boxes with other buttons use up no answer, so queued answers pair with the YesNo boxes
    // alone.
    if (options.buttons != MessageButtons::YesNo)
        return true;
    if (messageAnswers.empty())
        return false;
    const bool answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

bool FakeUserInterface::AskForText(const TextQuestion& question, wxString& answer)
{
    questions.push_back(question);
    if (answers.empty())
        return false;
    std::optional<wxString> next = answers.front();
    answers.pop_front();
    // A queued nullopt is used up like a text, but answer keeps what the caller had in it.
    if (!next)
        return false;
    answer = *next;
    return true;
}

std::vector<FakeUserInterface::Message> FakeUserInterface::YesNoBoxes() const
{
    std::vector<Message> boxes;
    for (const Message& message : messages)
        if (message.buttons == MessageButtons::YesNo)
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

void FakeUserInterface::ShowWorkStatus(const wxString& text)
{
    workStatus.push_back(text);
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
