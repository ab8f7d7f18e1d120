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
        // As handed to GTK: a stock id ("gtk-ok") or a text with "_" before the mnemonic.
        wxString okLabel;
        wxString yesLabel;
        wxString noLabel;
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
            m_seen->okLabel = dialog->GetOKLabel();
            m_seen->yesLabel = dialog->GetYesLabel();
            m_seen->noLabel = dialog->GetNoLabel();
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
