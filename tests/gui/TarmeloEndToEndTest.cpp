// Runs the real program on a prepared home folder and quits it with Alt-F4.
#include "data/CData.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TempHome.h"

#include <wx/filefn.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Xlib last: its macros clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

// The centre of the viewable top-level window titled title, if there is one.
bool FindWindowCentre(Display* display, const char* title, int& x, int& y)
{
    Window root = DefaultRootWindow(display);
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            XWindowAttributes attributes;
            if (std::string(name) == title && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable) {
                x = attributes.x + attributes.width / 2;
                y = attributes.y + attributes.height / 2;
                found = true;
            }
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

TEST(TarmeloEndToEnd, AltF4QuitsAndLeavesTheCourse)
{
    TempHome home;
    FakeUserInterface ui;
    SetUserInterface(&ui);
    {
        CData prepared;
        prepared.AddWord("prepared");
        ASSERT_TRUE(prepared.SaveCourse());
    }
    SetUserInterface(nullptr);
    ASSERT_TRUE(WriteBytes(home.Path() + "/hints.txt", "A hint\n"));

    const wxString oldCwd = wxGetCwd();
    wxSetWorkingDirectory(home.Path());
    char program[] = TARMELO_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, nullptr, nullptr, argv, environ);
    wxSetWorkingDirectory(oldCwd);
    ASSERT_EQ(spawned, 0);

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    wxUIActionSimulator simulator;
    int status = 0;
    bool ended = false;
    bool sawWindow = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto nextKey = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        int x = 0;
        int y = 0;
        // Without a window manager the keys go to the window under the pointer;
        // the key is repeated in case the first arrives before the window is ready.
        if (std::chrono::steady_clock::now() >= nextKey && FindWindowCentre(display, "tarmelo 1.72", x, y)) {
            sawWindow = true;
            XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
            XSync(display, False);
            simulator.Char(WXK_F4, wxMOD_ALT);
            nextKey = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XCloseDisplay(display);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(sawWindow);
    ASSERT_TRUE(ended) << "the program did not quit on Alt-F4";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    EXPECT_TRUE(wxFileExists(home.AppFolder() + "settings"));
    SetUserInterface(&ui);
    CData reread;
    reread.LoadCourse();
    EXPECT_NE(reread.FindWord("prepared"), -1);
    SetUserInterface(nullptr);
}
