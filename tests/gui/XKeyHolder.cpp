#include "tests/gui/XKeyHolder.h"

#include "platform/x11/X11Connection.h"

XKeyHolder::XKeyHolder(int index, int modifiers) : m_connection(X11Connection::Open())
{
    m_holds = m_connection && m_connection->GrabFunctionKey(index, modifiers);
}

// The connection gives the key back as it closes.
XKeyHolder::~XKeyHolder() = default;
