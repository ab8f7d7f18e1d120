// No desktop layer yet: every registration fails, so the caller reports it.
#include "app/GlobalHotKey.h"

wxDEFINE_EVENT(TARMELO_EVT_HOTKEY, wxCommandEvent);

GlobalHotKey::~GlobalHotKey()
{
    Unregister();
}

bool GlobalHotKey::Register(wxEvtHandler* target, int id, int modifiers, int virtualKey)
{
    Unregister();
    return false;
}

void GlobalHotKey::Unregister()
{
    m_target = nullptr;
    m_id = 0;
}
