#pragma once

#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

#include <optional>

// Answers one text-entry dialog in-process: types the answer and presses OK,
// or presses Cancel for nullopt. What the dialog showed is kept in *seen.
class TextAnswer : public wxExpectModalBase<wxTextEntryDialog, TextAnswer>
{
public:
    struct Seen
    {
        wxString title;
        wxString prompt;
        wxString value;
        wxWindow* parent = nullptr;
    };

    explicit TextAnswer(std::optional<wxString> answer, Seen* seen = nullptr) : m_answer(std::move(answer)), m_seen(seen) {}

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override
    {
        if (m_seen != nullptr) {
            m_seen->title = dialog->GetTitle();
            m_seen->value = dialog->GetValue();
            m_seen->parent = dialog->GetParent();
            m_seen->prompt.clear();
            for (wxWindow* child : dialog->GetChildren()) {
                if (auto* label = dynamic_cast<wxStaticText*>(child))
                    m_seen->prompt += label->GetLabel();
            }
        }
        if (!m_answer)
            return wxID_CANCEL;
        dialog->SetValue(*m_answer);
        return wxID_OK;
    }

private:
    std::optional<wxString> m_answer;
    Seen* m_seen;
};
