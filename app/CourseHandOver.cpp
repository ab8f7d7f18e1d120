#include "app/CourseHandOver.h"

#include <wx/log.h>

#include <climits>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <sys/un.h>
#include <utility>

namespace {

// The one request the socket answers: its item is the course file's path.
const char* const Topic = "course";
const char Taken[] = "taken";

} // namespace

// One second start's connection. The toolkit deletes it when the other side
// disconnects.
class CourseHandOver::Connection : public wxConnection
{
public:
    explicit Connection(Take take) : m_take(std::move(take)) {}

protected:
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size, wxIPCFormat) override
    {
        if (topic != Topic || !IsHandOverPath(item) || !m_take(item))
            return nullptr; // the second start says the program is running
        if (size)
            *size = sizeof Taken;
        return Taken;
    }

private:
    // A copy: a connection may outlast the server at the program's end.
    Take m_take;
};

CourseHandOver::CourseHandOver(Take take) : m_take(std::move(take)) {}

CourseHandOver::~CourseHandOver()
{
    wxLogNull quiet; // the toolkit removes the socket, and notes when it cannot
}

bool CourseHandOver::Listen(const wxString& socketPath)
{
    if (socketPath.empty())
        return false;
    wxLogNull quiet;
    if (!Create(socketPath))
        return false;
    // The toolkit makes it 0700; reading and writing are all a socket needs.
    chmod(socketPath.fn_str(), 0600);
    return true;
}

bool CourseHandOver::Send(const wxString& socketPath, const wxString& path)
{
    if (socketPath.empty() || !IsHandOverPath(path))
        return false;
    wxLogNull quiet; // a program of an older version has no socket: that is a failure, not news
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(client.MakeConnection(wxString(), socketPath, Topic));
    if (!connection)
        return false;
    size_t size = 0;
    const void* reply = connection->Request(path, &size, wxIPC_PRIVATE);
    const bool taken = reply && size == sizeof Taken && std::memcmp(reply, Taken, size) == 0;
    connection->Disconnect();
    return taken;
}

wxString CourseHandOver::SocketPath(const wxString& folder)
{
    const wxString path = folder + "tarmelo.socket";
    // The toolkit puts the path into the address as UTF-8 and leaves the
    // address empty when it does not fit: an empty address would be one
    // that every user's program shares.
    const wxCharBuffer bytes = path.fn_str();
    const wxCharBuffer utf8 = path.utf8_str();
    if (!bytes.data() || !utf8.data() || std::strcmp(bytes.data(), utf8.data()) != 0)
        return wxString();
    if (std::strlen(bytes.data()) >= sizeof(sockaddr_un{}.sun_path))
        return wxString();
    return path;
}

bool CourseHandOver::IsHandOverPath(const wxString& text)
{
    // The length first: each character is at least one byte.
    if (text.empty() || text.length() >= PATH_MAX || text[0] != '/' || text.find('\0') != wxString::npos)
        return false;
    const wxCharBuffer bytes = text.fn_str();
    return bytes.data() && std::strlen(bytes.data()) < PATH_MAX;
}

wxConnectionBase* CourseHandOver::OnAcceptConnection(const wxString& topic)
{
    if (topic != Topic)
        return nullptr;
    return new Connection(m_take);
}
