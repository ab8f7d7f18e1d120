#include "app/ScreenshotFile.h"
#include "platform/ScreenCapture.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/XKeyHolder.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <gtk/gtk.h>

#include <climits>
#include <set>

using namespace SimulatedInput;

namespace {

class ScreenshotTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        wxInitAllImageHandlers();
        // A blinking caret would make two pictures of the same window differ:
        // the desktop's setting is held off while pictures are compared.
        g_object_get(gtk_settings_get_default(), "gtk-cursor-blink", &caretBlinked, nullptr);
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, nullptr);
        folder = home.Path() + "/shots";
        ASSERT_TRUE(wxMkdir(folder));
        theData->SetSetting('z', "path", folder, true);
    }
    void TearDown() override
    {
        if (patch)
            patch->Destroy();
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", caretBlinked, nullptr);
        MainFrameFixture::TearDown();
    }

    void UseArea(int left, int top, int right, int bottom, int format = 1)
    {
        theData->SetIntSetting('z', "fullscreen", 0, true);
        theData->SetIntSetting('z', "left", left, true);
        theData->SetIntSetting('z', "top", top, true);
        theData->SetIntSetting('z', "right", right, true);
        theData->SetIntSetting('z', "bottom", bottom, true);
        theData->SetIntSetting('z', "format", format, true);
    }

    // The menu command, and the picture it takes once the events under way
    // are handled.
    void ChooseScreenshot()
    {
        RunMenu("Options", "Screenshot");
        wxTheApp->ProcessPendingEvents();
    }

    // A borderless window of one colour on top of everything at rect.
    void Paint(const wxRect& rect, const wxColour& colour)
    {
        if (!patch) {
            patch = new wxFrame(nullptr, wxID_ANY, "patch", rect.GetPosition(), rect.GetSize(),
                                wxBORDER_NONE | wxSTAY_ON_TOP);
            patch->Show();
        }
        patch->SetBackgroundColour(colour);
        patch->Refresh();
        patch->Update();
        Settle(300);
    }

    std::set<wxString> Shots() const
    {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
        return std::set<wxString>(files.begin(), files.end());
    }

    // Waits for a file that was not there before and returns it.
    wxString NewShot(const std::set<wxString>& before)
    {
        wxString found;
        WaitUntil([&] {
            for (const wxString& file : Shots()) {
                if (!before.count(file))
                    found = file;
            }
            return !found.empty();
        });
        return found;
    }

    static void ExpectAll(const wxImage& image, const wxColour& colour)
    {
        int wrong = 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (image.GetRed(x, y) != colour.Red() || image.GetGreen(x, y) != colour.Green() ||
                    image.GetBlue(x, y) != colour.Blue())
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels not " << colour.GetAsString().utf8_string();
    }

    wxString folder;
    wxFrame* patch = nullptr;
    gboolean caretBlinked = TRUE;
};

} // namespace

TEST(ScreenshotFile, NamesFormatsSeparatorsAndClashes)
{
    const wxDateTime when(7, wxDateTime::Mar, 2024, 9, 5, 4);
    const std::set<wxString> none;
    const struct
    {
        const char* folder;
        int format;
        std::set<wxString> existing;
        const char* expected;
    } cases[] = {
        {"/home/u/shots", 0, none, "/home/u/shots/240307090504.jpg"},
        {"/home/u/shots/", 1, none, "/home/u/shots/240307090504.png"},
        {"/home/u/shots", 2, none, "/home/u/shots/240307090504.bmp"},
        {"/home/u/shots", 3, none, "/home/u/shots/240307090504.jpg"},
        {"/home/u/shots", -1, none, "/home/u/shots/240307090504.jpg"},
        {"/", 1, none, "/240307090504.png"},
        // A backslash is part of a name here, not a separator.
        {"/home/u/a\\b", 1, none, "/home/u/a\\b/240307090504.png"},
        {"/s", 1, {"/s/240307090504.png"}, "/s/240307090504_2.png"},
        {"/s", 1, {"/s/240307090504.png", "/s/240307090504_2.png"}, "/s/240307090504_3.png"},
        // Only the same name counts as a clash.
        {"/s", 0, {"/s/240307090504.png"}, "/s/240307090504.jpg"},
    };
    for (const auto& c : cases) {
        const wxString path = ScreenshotFile::PathFor(c.folder, when, c.format,
                                                      [&](const wxString& name) { return c.existing.count(name) > 0; });
        EXPECT_EQ(path, c.expected) << c.folder << " " << c.format;
    }
    EXPECT_EQ(ScreenshotFile::Type(1), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(ScreenshotFile::Type(2), wxBITMAP_TYPE_BMP);
    EXPECT_EQ(ScreenshotFile::Type(7), wxBITMAP_TYPE_JPEG);
}

TEST_F(ScreenshotTest, HotKeyCapturesTheAreaFromAnywhere)
{
    const wxRect area(300, 200, 40, 30);
    UseArea(area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1);
    theData->SetIntSetting('z', "key_code", WXK_F5, true);
    theData->SetIntSetting('z', "modifiers", wxMOD_CONTROL, true);
    Build();
    EXPECT_TRUE(ui.messages.empty());

    // The patch, not the main window, has the pointer and the focus.
    Paint(wxRect(area.GetPosition() - wxPoint(10, 10), area.GetSize() + wxSize(20, 20)), wxColour(200, 30, 40));
    FocusForKeys(patch);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_F5, wxMOD_CONTROL);
    const wxString first = NewShot({});
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first.EndsWith(".png"));
    EXPECT_EQ(wxFileName(first).GetPath(), folder);
    wxImage shot(first, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetSize(), area.GetSize());
    ExpectAll(shot, wxColour(200, 30, 40));

    // A second capture sees the repainted screen, and does not replace the first file.
    Paint(wxRect(), wxColour(20, 60, 220));
    const auto before = Shots();
    simulator.Char(WXK_F5, wxMOD_CONTROL);
    const wxString second = NewShot(before);
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(wxFileExists(first));
    wxImage again(second, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(again.IsOk());
    ExpectAll(again, wxColour(20, 60, 220));

    // Another key does nothing; the window gives its key up when it goes.
    const auto afterTwo = Shots();
    simulator.Char(WXK_F6, wxMOD_CONTROL);
    Settle(300);
    EXPECT_EQ(Shots(), afterTwo);
    frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = nullptr;
    XKeyHolder next(WXK_F5 - WXK_F1, wxMOD_CONTROL);
    EXPECT_TRUE(next.Holds());
}

TEST_F(ScreenshotTest, MenuCommandFormatsAreasAndFolders)
{
    const wxSize screen = ScreenCapture::ScreenSize();
    Build();
    const struct
    {
        bool full;
        int left, top, right, bottom; // as stored
        int format;
        const char* extension;
        wxSize expected; // 0 x 0: no file
    } cases[] = {
        {true, 5, 5, 6, 6, 0, ".jpg", screen},
        {false, 50, 100, 450, 300, 2, ".bmp", wxSize(400, 200)},
        {false, screen.x - 20, 10, screen.x + 80, 40, 1, ".png", wxSize(20, 30)}, // clipped to the screen
        {false, 10, 10, 10, 40, 1, "", wxSize(0, 0)},                              // empty
        {false, 10, 10, 5, 40, 1, "", wxSize(0, 0)},                               // inverted
        {false, screen.x + 10, 10, screen.x + 40, 40, 1, "", wxSize(0, 0)},        // outside
        // The widest edges a settings file can hold are cut to the screen.
        {false, INT_MIN, 10, INT_MAX, 40, 1, ".png", wxSize(screen.x, 30)},
        {false, 10, INT_MIN, 30, INT_MAX, 1, ".png", wxSize(20, screen.y)},
        {false, INT_MAX, 10, INT_MIN, 40, 1, "", wxSize(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " to " << c.right << "," << c.bottom
                                        << " format " << c.format);
        UseArea(c.left, c.top, c.right, c.bottom, c.format);
        theData->SetIntSetting('z', "fullscreen", c.full ? 1 : 0, true);
        const auto before = Shots();
        ChooseScreenshot();
        if (c.expected == wxSize(0, 0)) {
            EXPECT_EQ(Shots(), before);
            continue;
        }
        const wxString shot = NewShot(before);
        ASSERT_FALSE(shot.empty());
        EXPECT_TRUE(shot.EndsWith(c.extension));
        wxImage image(shot);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), c.expected);
    }
    EXPECT_TRUE(ui.messages.empty());

    // An empty folder setting falls back to the application folder.
    theData->SetSetting('z', "path", "", true);
    UseArea(0, 0, 10, 10, 1);
    ChooseScreenshot();
    wxArrayString inHome;
    wxDir::GetAllFiles(home.AppFolder(), &inHome, "*.png", wxDIR_FILES);
    EXPECT_EQ(inHome.size(), 1u);
}

// Chosen from the menu by keys, as a learner does: the picture shows the
// window as it is once the menu has gone, not the open menu over it.
TEST_F(ScreenshotTest, TheMenuIsGoneFromThePictureItTakes)
{
    Build();
    ShowWindow();
    const wxSize screen = ScreenCapture::ScreenSize();
    const wxRect area = frame->GetScreenRect().Intersect(wxRect(0, 0, screen.x, screen.y));
    UseArea(area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1, 1);

    FocusForKeys(Notebook());
    wxUIActionSimulator simulator;

    // F10 opens the first menu; Options is the next one, Screenshot its second entry.
    for (int key : {int(WXK_F10), int(WXK_RIGHT), int(WXK_DOWN), int(WXK_DOWN), int(WXK_RETURN)}) {
        simulator.Char(key);
        Settle(150);

    }
    const wxString shot = NewShot({});
    ASSERT_FALSE(shot.empty());
    wxImage taken(shot, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(taken.IsOk());

    Settle(300);
    wxImage now;
    ASSERT_TRUE(ScreenCapture::Capture(area, now));
    ASSERT_EQ(taken.GetSize(), now.GetSize());
    int differ = 0;
    for (int y = 0; y < now.GetHeight(); ++y) {
        for (int x = 0; x < now.GetWidth(); ++x) {
            if (taken.GetRed(x, y) != now.GetRed(x, y) || taken.GetGreen(x, y) != now.GetGreen(x, y) ||
                taken.GetBlue(x, y) != now.GetBlue(x, y))
                ++differ;
        }
    }
    EXPECT_EQ(differ, 0) << "pixels that differ from the window as it is drawn";
}

TEST_F(ScreenshotTest, AFileThatCannotBeSavedIsReported)
{
    const wxString missing = home.Path() + "/no/such/folder";
    theData->SetSetting('z', "path", missing, true);
    UseArea(0, 0, 10, 10, 1);
    Build();
    ChooseScreenshot();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
    EXPECT_TRUE(ui.messages[0].text.StartsWith("Can not save file (" + missing + "/"));
    EXPECT_TRUE(ui.messages[0].text.EndsWith(".png)"));
    EXPECT_FALSE(wxDirExists(missing));
    // The toolkit's own log error is not shown beside ours (the fixture fails on one).
}

TEST_F(ScreenshotTest, AKeyHeldByAnotherProgramIsReportedAndTheMenuStillWorks)
{
    XKeyHolder other(WXK_F9 - WXK_F1, wxMOD_ALT | wxMOD_SHIFT);
    ASSERT_TRUE(other.Holds());
    theData->SetIntSetting('z', "key_code", WXK_F9, true);
    theData->SetIntSetting('z', "modifiers", wxMOD_ALT | wxMOD_SHIFT, true);
    UseArea(0, 0, 8, 8, 1);
    Build();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Unable to register screenshot hotkey");
    EXPECT_EQ(ui.messages[0].caption, "Message");

    ChooseScreenshot();
    EXPECT_EQ(Shots().size(), 1u);

    // The same key with other modifiers is free.
    ui.messages.clear();
    theData->SetIntSetting('z', "modifiers", wxMOD_ALT, true);
    Rebuild();
    EXPECT_TRUE(ui.messages.empty());
}
