/*
 * Holds one key grab on its own display connection and turns the presses into events. Register
 * opens the connection, grabs the key and has the event loop watch the descriptor. When that
 * becomes readable, Watch takes the presses and queues one event for each.
 */
#include "platform/GlobalHotKey.h"

#include "platform/DisplayConnection.h"

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

wxDEFINE_EVENT(TARMELO_EVT_HOTKEY, wxCommandEvent);

// Turns the key presses waiting on the connection into hot-key events.
class GlobalHotKey::Watch : public wxEventLoopSourceHandler
{
public:
    Watch(DisplayConnection& connection, wxEvtHandler* target, int id)
        : m_connection(connection), m_target(target), m_id(id)
    {
    }

    void OnReadWaiting() override
    {
        // Queued, not handled here, so a handler may call Unregister without destroying this watch
        // while it runs.
        for (int presses = m_connection.TakeKeyPresses(); presses > 0; --presses)
            wxQueueEvent(m_target, new wxCommandEvent(TARMELO_EVT_HOTKEY, m_id));
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    DisplayConnection& m_connection;
    wxEvtHandler* m_target;
    int m_id;
};

GlobalHotKey::GlobalHotKey() = default;

GlobalHotKey::~GlobalHotKey()
{
    Unregister();
}

bool GlobalHotKey::Register(wxEvtHandler* target, int id, int modifiers, int virtualKey)
{
    // The earlier key is given up even if the new one is refused.
    Unregister();
    constexpr int virtualF1 = 0x70;
    std::unique_ptr<DisplayConnection> connection = DisplayConnection::Open();
    if (!connection->GrabFunctionKey(virtualKey - virtualF1, modifiers))
        return false;
    auto watch = std::make_unique<Watch>(*connection, target, id);
    m_source = wxEventLoopBase::AddSourceForFD(connection->Descriptor(), watch.get(),
                                               wxEVENT_SOURCE_INPUT);
    if (!m_source)
        return false;
    // The move leaves the connection object where it is, so the watch's reference stays valid.
    m_connection = std::move(connection);
    m_watch = std::move(watch);
    // Events already read into the connection's queue would wait for the next one.
    m_watch->OnReadWaiting();
    return true;
}

void GlobalHotKey::Unregister()
{
    // The source goes first, since it points to the watch, which refers to the connection.
    delete m_source;
    m_source = nullptr;
    m_watch.reset();
    m_connection.reset();
}
