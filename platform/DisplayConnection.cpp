/*
 * Chooses the connection: X11 if one opens, otherwise a null object, so callers needn't test the
 * pointer.
 */
#include "platform/DisplayConnection.h"

#include "platform/null/NullConnection.h"
#include "platform/x11/X11Connection.h"

std::unique_ptr<DisplayConnection> DisplayConnection::Open()
{
    if (std::unique_ptr<DisplayConnection> x11 = X11Connection::Open())
        return x11;
    return std::make_unique<NullConnection>();
}
