#pragma once

#include "dictionary/DlgExpression.h"

#include <wx/testing.h>

#include <optional>
#include <utility>

// Answers one expression dialog in-process: fills both boxes and presses OK,
// or presses Cancel for nullopt. The boxes it was opened with are kept in *seen.
class ExpressionAnswer : public wxExpectModalBase<DlgExpression, ExpressionAnswer>
{
public:
    using Texts = std::pair<wxString, wxString>;

    explicit ExpressionAnswer(std::optional<Texts> answer, Texts* seen = nullptr) : m_answer(std::move(answer)), m_seen(seen) {}

protected:
    int OnInvoked(DlgExpression* dialog) const override
    {
        if (m_seen != nullptr)
            *m_seen = {dialog->GetForeign(), dialog->GetNative()};
        if (!m_answer)
            return wxID_CANCEL;
        dialog->SetForeign(m_answer->first);
        dialog->SetNative(m_answer->second);
        return wxID_OK;
    }

private:
    std::optional<Texts> m_answer;
    Texts* m_seen;
};
