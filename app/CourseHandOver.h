#pragma once

#include <wx/ipc.h>
#include <wx/string.h>

#include <functional>

// A course file that a second start hands to the program already running,
// through the toolkit's IPC on a Unix domain socket beside the
// single-instance lock, which only the user can reach. No session bus is
// needed.
class CourseHandOver : public wxServer
{
public:
    // Answers whether the running program takes the course file at path.
    using Take = std::function<bool(const wxString& path)>;

    explicit CourseHandOver(Take take);
    ~CourseHandOver() override;

    // Listens at socketPath; false where no socket can lie there.
    bool Listen(const wxString& socketPath);

    // From a second start: hands path over to the program listening at
    // socketPath. True once that program has taken it.
    static bool Send(const wxString& socketPath, const wxString& path);

    // The socket beside the lock in folder (which ends with a separator), or
    // an empty text where a socket's address cannot hold that path: too
    // long, or bytes that are not UTF-8, which the toolkit's address would
    // change.
    static wxString SocketPath(const wxString& folder);

    // What a hand-over accepts: an absolute path without NUL, shorter than
    // the system's limit for a path.
    static bool IsHandOverPath(const wxString& text);

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;

private:
    class Connection;

    Take m_take;
};
