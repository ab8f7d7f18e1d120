#pragma once

#include <wx/textctrl.h>

// A one-line box that records a key combination instead of typed text: a
// function key F1 to F12 with the modifiers held, shown as "Ctrl+Alt+F5".
// Tab and Shift+Tab still move the focus, so the dialog stays navigable.
class wxHotKeyTextCtrl : public wxTextCtrl
{
public:
    wxHotKeyTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                     const wxValidator& validator = wxDefaultValidator,
                     const wxString& name = wxASCII_STR(wxTextCtrlNameStr));

    // The toolkit key code of the captured key (WXK_F1 to WXK_F12), 0 for none.
    int GetKeyCode() const { return m_keyCode; }
    // The modifier flags (wxMOD_ALT, wxMOD_CONTROL, wxMOD_SHIFT, wxMOD_META);
    // 0 while no key is captured.
    int GetModifiers() const { return m_keyCode != 0 ? m_modifiers : 0; }
    void SetKeyCode(int code);
    void SetModifiers(int flags);
    // Shows the combination; a key other than F1 to F12 becomes none.
    void UpdateText();

private:
    void OnKeyDown(wxKeyEvent& event);

    int m_keyCode = 0;
    int m_modifiers = 0;

    wxDECLARE_EVENT_TABLE();
};

// The toolkit's code of a function key F1 to F12 as the virtual-key code that
// hot-key registration expects (0x70 to 0x7B); any other value unchanged.
int KeyCodeToVirtualKey(int code);
