#pragma once

#include <wx/msgdlg.h>
#include <wx/testing.h>

// Answers one message box in-process with the given button (wxYES, wxNO,
// wxOK) and keeps what it showed in *seen.
class MessageAnswer : public wxExpectModalBase<wxMessageDialog, MessageAnswer>
{
public:
    struct Seen
    {
        wxString message;
        wxString caption;
        wxWindow* parent = nullptr;
        long style = 0;
    };

    explicit MessageAnswer(int button, Seen* seen = nullptr) : m_button(button), m_seen(seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        if (m_seen != nullptr) {
            m_seen->message = dialog->GetMessage();
            m_seen->caption = dialog->GetCaption();
            m_seen->parent = dialog->GetParent();
            m_seen->style = dialog->GetMessageDialogStyle();
        }
        switch (m_button) {
        case wxYES: return wxID_YES;
        case wxNO: return wxID_NO;
        case wxCANCEL: return wxID_CANCEL;
        default: return wxID_OK;
        }
    }

private:
    int m_button;
    Seen* m_seen;
};
