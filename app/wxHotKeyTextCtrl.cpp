/*
 * Keeps a key code and modifier flags and rewrites the field's text from them. The key handler and
 * both setters store their values first and then call UpdateText, which also resets an unsupported
 * key to 0. Modifiers survive that reset, so the two setters can be called in either order.
 */
#include "app/wxHotKeyTextCtrl.h"

#include <wx/defs.h>

wxBEGIN_EVENT_TABLE(wxHotKeyTextCtrl, wxTextCtrl)
    EVT_KEY_DOWN(wxHotKeyTextCtrl::OnKeyDown)
wxEND_EVENT_TABLE()

wxHotKeyTextCtrl::wxHotKeyTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                   const wxSize& size, long style, const wxValidator& validator,
                                   const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
{
}

void wxHotKeyTextCtrl::SetKeyCode(int code)
{
    m_keyCode = code;
    UpdateText();
}

void wxHotKeyTextCtrl::SetModifiers(int flags)
{
    m_modifiers = flags;
    UpdateText();
}

void wxHotKeyTextCtrl::UpdateText()
{
    wxString key;
    if (m_keyCode >= WXK_F1 && m_keyCode <= WXK_F12)
        key = wxString::Format("F%d", m_keyCode - WXK_F1 + 1);
    else
        m_keyCode = 0;

    // Key names are the same in every language.
    wxString text;
    if (m_modifiers & wxMOD_CONTROL)
        text += "Ctrl+";
    if (m_modifiers & wxMOD_ALT)
        text += "Alt+";
    if (m_modifiers & wxMOD_SHIFT)
        text += "Shift+";
    if (m_modifiers & wxMOD_META)
        text += "Meta+";
    // ChangeValue, unlike SetValue, sends no text event, so a handler of text changes does not
    // run.
    ChangeValue(text + key);
}

void wxHotKeyTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Tab alone or with Shift moves on through the dialog.
    if (event.GetKeyCode() == WXK_TAB && (event.GetModifiers() & ~wxMOD_SHIFT) == 0) {
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    // Ctrl+A ends with key 0 and shows "Ctrl+", the flags still stored.
    m_keyCode = event.GetKeyCode();
    m_modifiers = event.GetModifiers();
    UpdateText();
    // Not skipped: nothing typed reaches the edit field.
}

int KeyCodeToVirtualKey(int code)
{
    // F5 is four past F1 and gives 0x74; 0, no key, passes through.
    constexpr int virtualF1 = 0x70;
    if (code >= WXK_F1 && code <= WXK_F12)
        return virtualF1 + (code - WXK_F1);
    return code;
}
