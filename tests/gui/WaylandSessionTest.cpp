// The screenshot and the hot key on a Wayland session: the picture comes from
// the desktop's screenshot portal, and no hot key is claimed that cannot work.
// The portal tests run on a session bus of their own (the ctest entries
// portal_tests and wayland_tests), where a stand-in plays the portal.
#include "app/OptScreenshot.h"
#include "app/wxHotKeyTextCtrl.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/XKeyHolder.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace SimulatedInput;

namespace {

// The stand-in portal, answering with copies of one picture while it runs.
class StandInPortal
{
public:
    StandInPortal(const wxString& picture, const wxString& ready)
    {
        std::vector<std::string> args = {TARMELO_STAND_IN_PORTAL, picture.utf8_string(), ready.utf8_string()};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        m_started = posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
    }
    ~StandInPortal()
    {
        if (m_started) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    StandInPortal(const StandInPortal&) = delete;
    StandInPortal& operator=(const StandInPortal&) = delete;

    bool Started() const { return m_started; }

private:
    pid_t m_pid = 0;
    bool m_started = false;
};

class WaylandSessionTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        wxInitAllImageHandlers();
        m_hadType = wxGetEnv("XDG_SESSION_TYPE", &m_oldType);
        wxSetEnv("XDG_SESSION_TYPE", "wayland");
        folder = home.Path() + "/shots";
        ASSERT_TRUE(wxMkdir(folder));
        theData->SetSetting('z', "path", folder, true);
    }
    void TearDown() override
    {
        if (m_hadType)
            wxSetEnv("XDG_SESSION_TYPE", m_oldType);
        else
            wxUnsetEnv("XDG_SESSION_TYPE");
        MainFrameFixture::TearDown();
    }

    static bool OnPrivateBus() { return std::getenv("TARMELO_TEST_PORTAL_BUS") != nullptr; }

    std::set<wxString> Files(const wxString& where) const
    {
        wxArrayString files;
        wxDir::GetAllFiles(where, &files, wxEmptyString, wxDIR_FILES);
        return std::set<wxString>(files.begin(), files.end());
    }

    // Sent, not chosen with the keys: on the Wayland session the test has no
    // X connection for the input simulator, and the window must go before
    // any answer of the portal is handled.
    void ChooseScreenshot()
    {
        SendMenu("Options", "Screenshot");
        wxTheApp->ProcessPendingEvents();
    }

    // Waits for the one picture a screenshot writes.
    wxImage NextShot(std::set<wxString>& seen, wxString& name)
    {
        WaitUntil([&] { return Files(folder).size() > seen.size() || !ui.messages.empty(); }, 10000);
        for (const wxString& file : Files(folder)) {
            if (!seen.count(file))
                name = file;
        }
        seen = Files(folder);
        Settle(100); // the file is written whole before the next event
        return name.empty() ? wxImage() : wxImage(name);
    }

    wxString folder;

private:
    wxString m_oldType;
    bool m_hadType = false;
};

} // namespace

TEST_F(WaylandSessionTest, TheScreenshotComesFromThePortal)
{
    if (!OnPrivateBus())
        GTEST_SKIP() << "needs the session bus of the portal tests";
    // A picture of four coloured quarters, as the desktop's portal would give.
    wxImage screen(64, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x)
            screen.SetRGB(x, y, x < 32 ? 200 : 20, y < 24 ? 180 : 40, static_cast<unsigned char>(x * 4));
    }
    const wxString portalFolder = home.Path() + "/portal";
    ASSERT_TRUE(wxMkdir(portalFolder));
    const wxString picture = portalFolder + "/screen.png";
    ASSERT_TRUE(screen.SaveFile(picture, wxBITMAP_TYPE_PNG));
    const wxString ready = home.Path() + "/portal-ready";
    StandInPortal portal(picture, ready);
    ASSERT_TRUE(portal.Started());
    ASSERT_TRUE(WaitUntil([&] { return wxFileExists(ready); }, 10000)) << "the stand-in portal did not start";

    Build();
    ShowWindow();
    std::set<wxString> seen;
    wxString name;

    // The whole screen, as PNG.
    theData->SetIntSetting('z', "format", 1, true);
    ChooseScreenshot();
    wxImage shot = NextShot(seen, name);
    ASSERT_TRUE(shot.IsOk()) << (ui.messages.empty() ? "" : ui.messages[0].text.utf8_string());
    EXPECT_TRUE(name.EndsWith(".png"));
    ASSERT_EQ(shot.GetSize(), screen.GetSize());
    int wrong = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x)
            wrong += shot.GetRed(x, y) != screen.GetRed(x, y) || shot.GetBlue(x, y) != screen.GetBlue(x, y);
    }
    EXPECT_EQ(wrong, 0);

    // The stored area is cut from the portal's picture, and a BMP is a BMP.
    theData->SetIntSetting('z', "fullscreen", 0, true);
    theData->SetIntSetting('z', "left", 30, true);
    theData->SetIntSetting('z', "top", 20, true);
    theData->SetIntSetting('z', "right", 40, true);
    theData->SetIntSetting('z', "bottom", 30, true);
    theData->SetIntSetting('z', "format", 2, true);
    ChooseScreenshot();
    shot = NextShot(seen, name);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(name.EndsWith(".bmp"));
    ASSERT_EQ(shot.GetSize(), wxSize(10, 10));
    EXPECT_EQ(shot.GetRed(0, 0), 200);   // left of the middle
    EXPECT_EQ(shot.GetRed(9, 0), 20);    // right of it
    EXPECT_EQ(shot.GetGreen(0, 0), 180); // above the middle
    EXPECT_EQ(shot.GetGreen(0, 9), 40);  // below it
    EXPECT_EQ(shot.GetBlue(0, 0), 120);

    // An area beyond the picture keeps what lies on it.
    theData->SetIntSetting('z', "right", 5000, true);
    theData->SetIntSetting('z', "bottom", 5000, true);
    ChooseScreenshot();
    shot = NextShot(seen, name);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetSize(), wxSize(34, 28));

    EXPECT_TRUE(ui.messages.empty());
    // The portal's own files were taken in; only its picture is left.
    EXPECT_EQ(Files(portalFolder), std::set<wxString>{picture});
}

TEST_F(WaylandSessionTest, WithoutAPortalABoxSaysWhyAndNoFileIsWritten)
{
    if (!OnPrivateBus())
        GTEST_SKIP() << "needs the session bus of the portal tests";
    Build();
    ShowWindow();
    ChooseScreenshot();
    ASSERT_TRUE(WaitUntil([&] { return !ui.messages.empty(); }, 10000));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.StartsWith(
        "No screenshot was taken: the desktop's screenshot portal did not answer ("))
        << ui.messages[0].text.utf8_string();
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
    Settle(300);
    EXPECT_TRUE(Files(folder).empty());

    // The window can go while the box is still to come.
    ui.messages.clear();
    ChooseScreenshot();
    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
    Settle(500);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(Files(folder).empty());
}

TEST_F(WaylandSessionTest, NoHotKeyIsClaimedAndTheOptionsPageSaysWhy)
{
    theData->SetIntSetting('z', "key_code", WXK_F9, true);
    theData->SetIntSetting('z', "modifiers", wxMOD_ALT | wxMOD_SHIFT, true);
    Build();
    ShowWindow();
    // No box: the key was not tried, not refused.
    EXPECT_TRUE(ui.messages.empty());
    {
        // The key is left free for the X server's other clients, where there is one.
        XKeyHolder other(WXK_F9 - WXK_F1, wxMOD_ALT | wxMOD_SHIFT);
        if (other.Connected()) {
            EXPECT_TRUE(other.Holds());
        }
    }

    // The options page says so beside the key, which is still kept.
    OptScreenshot* page = new OptScreenshot(frame, wxID_ANY);
    page->SetHotKeyCode(WXK_F9);
    page->SetHotKeyModifiers(wxMOD_ALT | wxMOD_SHIFT);
    frame->Layout();
    auto* note = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByName("WaylandHotKeyNote", page));
    auto* key = dynamic_cast<wxHotKeyTextCtrl*>(wxWindow::FindWindowByName("ID_TEXTCTRL2", page));
    ASSERT_NE(note, nullptr);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(note->GetLabel(), "Global hot keys do not work on a Wayland desktop");
    EXPECT_TRUE(note->IsShown());
    const wxRect noteRect = note->GetRect();
    const wxRect keyRect = key->GetRect();
    EXPECT_GE(noteRect.x, keyRect.GetRight());
    EXPECT_LT(noteRect.y, keyRect.GetBottom());
    EXPECT_GT(noteRect.GetBottom(), keyRect.y);
    EXPECT_EQ(page->GetHotKeyCode(), WXK_F9);
    page->Destroy();

    // Elsewhere the page has no such note.
    wxSetEnv("XDG_SESSION_TYPE", "x11");
    OptScreenshot* plain = new OptScreenshot(frame, wxID_ANY);
    EXPECT_EQ(wxWindow::FindWindowByName("WaylandHotKeyNote", plain), nullptr);
    plain->Destroy();
}
