#pragma once

#include <wx/gdicmn.h>

#include <memory>
#include <string>
#include <sys/types.h>

// What the window tests need of the X server as another client: the windows
// of a program they started, as the server has them and stacks them, the
// pointer moved onto them, the close request a window manager sends, and
// the mouse wheel, which the toolkit's input simulator lacks. Only the tests
// link it. Xlib stays inside the .cpp file.
class X11TestClient
{
public:
    // Connects to display (the one the environment names when empty); null
    // when none answers.
    static std::unique_ptr<X11TestClient> Open(const std::string& display = std::string());
    ~X11TestClient();
    X11TestClient(const X11TestClient&) = delete;
    X11TestClient& operator=(const X11TestClient&) = delete;

    // The centre, on the screen, of the first viewable top-level window titled
    // title, or, with pid not 0, of any window of that process.
    bool WindowCentre(const std::string& title, wxPoint& centre, pid_t pid = 0) const;
    // Moves the pointer to point on the screen, as the input simulator would
    // where the test has no window of its own for it.
    bool MovePointer(const wxPoint& point);
    // Where the window titled title stands: the corner of the window
    // manager's frame around it (its own where there is none), and its own
    // size, the frame not counted.
    bool FramePlace(const std::string& title, wxPoint& corner, wxSize& size) const;
    // The process whose top-level window is uppermost at point on the
    // screen (under a window manager, the window in the uppermost frame); 0
    // when that window names none.
    pid_t ProcessOnTop(const wxPoint& point) const;
    // Whether a window manager runs: it names its own window on the root.
    bool ManagerRuns() const;
    // Asks the window titled title to close, as a window manager does for its
    // close box and its Alt+F4.
    bool SendCloseRequest(const std::string& title);
    // One notch of the wheel where the pointer is, as a mouse turns it: X
    // buttons 4 (up) and 5 (down) through the XTest extension.
    bool TurnWheel(bool up);

private:
    struct Impl;
    explicit X11TestClient(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};
