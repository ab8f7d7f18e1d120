/*
 * Builds the real main window and checks its menus, pages, status bar, placement, hot key and
 * closing. The fixture gives each window test a fresh CData in theData, and settings that shape
 * the window are written there before Build or Rebuild, because the tested parts are decided while
 * the window is constructed. Message boxes end up in ui.messages, where tests read their text,
 * caption and parent, and answers to questions are queued in ui.answers beforehand. Commands go
 * through RunMenu, which works the visible menu, or through SendMenu, which hands the event
 * straight to the window. The key code test needs no window.
 */
#include "app/wxHotKeyTextCtrl.h"
#include "dictionary/WordEdit.h"
#include "dictionary/WordGroup.h"
#include "games/WordGame.h"
#include "learn/WordCard.h"
#include "learn/WordLearn.h"
#include "learn/WordList.h"
#include "learn/WordProgress.h"
#include "learn/WordSpell.h"
#include "platform/ScreenCapture.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/XKeyHolder.h"

#include <wx/accel.h>
#include <wx/display.h>
#include <wx/image.h>

#include <algorithm>
#include <memory>

namespace {

// One expected menu entry, compared with the live wxMenuItem at the same position.
struct MenuRow
{
    // The menu's title without its ampersand, since it is compared with GetMenuLabelText.
    const char* menu;
    const char* label; // with its mnemonic, the accelerator after a TAB; empty for a separator
    const char* help;
    wxItemKind kind;
    bool submenu;
};

// The order is part of the expectation: all menus are flattened into one list, so row 13 is Quit,
// the last of Dictionary, and row 14 is Active group, the first of Options. A new menu entry needs
// its row at the matching position, or every later row is compared with the wrong item.
const MenuRow menuTable[] = {
    {"Dictionary", "Open dictionary &file...", "Open dictionary file with file extension .tml on your computer",
     wxITEM_NORMAL, false},
    {"Dictionary", "&Get dictionaries", "Get dictionaries", wxITEM_NORMAL, false},
    {"Dictionary", "", "", wxITEM_SEPARATOR, false},
    {"Dictionary", "&Open...", "Open learning course", wxITEM_NORMAL, false},
    {"Dictionary", "&New", "Create new empty learning course", wxITEM_NORMAL, false},
    {"Dictionary", "&Copy...", "Copy learning course to other without marks", wxITEM_NORMAL, false},
    {"Dictionary", "&Rename...", "Rename learning course", wxITEM_NORMAL, false},
    {"Dictionary", "", "", wxITEM_SEPARATOR, false},
    {"Dictionary", "&Import...", "Import dictionary", wxITEM_NORMAL, false},
    {"Dictionary", "Import &spelling...", "Import spelling", wxITEM_NORMAL, false},
    {"Dictionary", "Import ex&pressions...", "Import expressions", wxITEM_NORMAL, false},
    {"Dictionary", "&Export...", "Export dictionary to CSV", wxITEM_NORMAL, false},
    {"Dictionary", "", "", wxITEM_SEPARATOR, false},
    {"Dictionary", "&Quit\tAlt-F4", "Quit the application", wxITEM_NORMAL, false},
    {"Options", "&Active group...", "Change active word group", wxITEM_NORMAL, false},
    {"Options", "S&creenshot", "Take screenshot", wxITEM_NORMAL, false},
    {"Options", "&Language", "Language", wxITEM_NORMAL, true},
    {"Options", "Show &hints", "Shows or hides hints", wxITEM_CHECK, false},
    {"Options", "&Sound", "Enables foreign word pronunciation", wxITEM_CHECK, false},
    {"Options", "&Options...", "Program options", wxITEM_NORMAL, false},
    {"Help", "&Help", "Get help", wxITEM_NORMAL, false},
    {"Help", "&Donate", "Donate to help the development", wxITEM_NORMAL, false},
    {"Help", "&About\tF1", "Show info about software", wxITEM_NORMAL, false},
};

} // namespace

using MainFrameTest = MainFrameFixture;

// Walks the menus from left to right and each from top to bottom, keeping pace with menuTable, so
// a missing, extra or moved entry shows up as a mismatch.
TEST_F(MainFrameTest, MenuBarHoldsEveryEntryInOrder)
{
    Build();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Dictionary");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Options");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Help");

    // Its size is the index of the next row to expect; it grows by one for each item, separators
    // included.
    std::vector<MenuRow> seen;
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        const wxString title = bar->GetMenuLabelText(m);
        for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            SCOPED_TRACE(title.utf8_string() + " > " + item->GetItemLabel().utf8_string());
            const size_t row = seen.size();
            // An extra entry in the window must stop the test here, before the table is read past
            // its end.
            ASSERT_LT(row, std::size(menuTable));
            const MenuRow& want = menuTable[row];
            EXPECT_EQ(title, want.menu);
            EXPECT_EQ(item->GetKind(), want.kind);
            // A separator has no label or help of its own to compare, so only its menu and kind
            // count.
            if (want.kind != wxITEM_SEPARATOR) {
                EXPECT_EQ(item->GetItemLabel(), want.label);
                EXPECT_EQ(item->GetHelp(), want.help);
                EXPECT_EQ(item->IsSubMenu(), want.submenu);
            }
            seen.push_back(want);
        }
    }
    // Catches entries missing at the end, which the loop alone would not notice.
    EXPECT_EQ(seen.size(), std::size(menuTable));

    // The two accelerators, and the Language placeholder until languages are offered.
    std::unique_ptr<wxAcceleratorEntry> quit(MenuItem("Dictionary", "Quit")->GetAccel());
    // GetAccel returns a new object that the caller owns, hence the unique_ptr, and null if the
    // item has no accelerator.
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->GetFlags(), wxACCEL_ALT);
    EXPECT_EQ(quit->GetKeyCode(), WXK_F4);
    std::unique_ptr<wxAcceleratorEntry> about(MenuItem("Help", "About")->GetAccel());
    ASSERT_TRUE(about);
    EXPECT_EQ(about->GetFlags(), wxACCEL_NORMAL);
    EXPECT_EQ(about->GetKeyCode(), WXK_F1);
    wxMenu* languages = MenuItem("Options", "Language")->GetSubMenu();
    ASSERT_EQ(languages->GetMenuItemCount(), 1u);
    EXPECT_EQ(languages->FindItemByPosition(0)->GetItemLabel(), "English");
}

TEST_F(MainFrameTest, WindowHasItsPagesControlsAndStatusBar)
{
    Build();
    EXPECT_EQ(frame->GetTitle(), "tarmelo 1.72");
    EXPECT_EQ(frame->GetName(), "id");

    wxAuiNotebook* notebook = Notebook();
    ASSERT_NE(notebook, nullptr);
    const char* captions[] = {"Progress", "Learn",  "Cards",  "For => Nat", "Nat => For",
                              "Spelling", "Games", "Groups", "Dictionary"};
    // Must hold before the pages are fetched by index below.
    ASSERT_EQ(notebook->GetPageCount(), std::size(captions));
    for (size_t i = 0; i < std::size(captions); ++i)
        EXPECT_EQ(notebook->GetPageText(i), captions[i]) << i;
    EXPECT_NE(dynamic_cast<WordProgress*>(notebook->GetPage(0)), nullptr);
    EXPECT_NE(dynamic_cast<WordLearn*>(notebook->GetPage(1)), nullptr);
    EXPECT_NE(dynamic_cast<WordCard*>(notebook->GetPage(2)), nullptr);
    // Pages 3 and 4 are the same class, so only their captions tell the two directions apart here.
    EXPECT_NE(dynamic_cast<WordList*>(notebook->GetPage(3)), nullptr);
    EXPECT_NE(dynamic_cast<WordList*>(notebook->GetPage(4)), nullptr);
    EXPECT_NE(dynamic_cast<WordSpell*>(notebook->GetPage(5)), nullptr);
    EXPECT_NE(dynamic_cast<WordGame*>(notebook->GetPage(6)), nullptr);
    EXPECT_NE(dynamic_cast<WordGroup*>(notebook->GetPage(7)), nullptr);
    EXPECT_NE(dynamic_cast<WordEdit*>(notebook->GetPage(8)), nullptr);
    EXPECT_EQ(notebook->GetSelection(), 0);
    // Tabs can be neither closed nor moved.
    EXPECT_EQ(notebook->GetWindowStyleFlag() & (wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB |
                                                 wxAUI_NB_CLOSE_ON_ALL_TABS | wxAUI_NB_TAB_MOVE |
                                                 wxAUI_NB_TAB_SPLIT),
              0);

    // Find looks among the frame's direct children first, so these are the frame's own buttons
    // even though pages use the same names.
    EXPECT_EQ(Find<wxButton>("ID_BUTTON2")->GetLabel(), "<");
    EXPECT_EQ(Find<wxButton>("ID_BUTTON1")->GetLabel(), ">");
    EXPECT_TRUE(Find<wxTextCtrl>("ID_TEXTCTRL1")->IsMultiLine());
    EXPECT_FALSE(Find<wxTextCtrl>("ID_TEXTCTRL1")->IsEditable());

    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetName(), "ID_STATUSBAR1");
    EXPECT_EQ(status->GetFieldsCount(), 2);
    // A negative width is a share of the space left over, so the first field stretches while the
    // second, which holds the course name, stays 250 pixels wide.
    EXPECT_EQ(status->GetStatusWidth(0), -100);
    EXPECT_EQ(status->GetStatusWidth(1), 250);
    EXPECT_EQ(StatusCourse(), "default");
}

// The course name must match exactly: another case or a trailing space already makes it a named
// course, which hides the button.
TEST_F(MainFrameTest, LinkButtonOnlyForUnnamedOrDefaultCourse)
{
    const struct
    {
        const char* course;
        bool shown;
    } cases[] = {{"default", true}, {"", true}, {"Words", false}, {"Default", false}, {"default ", false}};
    for (const auto& c : cases) {
        // The setting has to be stored before the window is built. In the first round frame is
        // still null, so Rebuild only builds.
        theData->SetSetting('d', "file", c.course, true);
        Rebuild();
        wxButton* link = Find<wxButton>("ID_BUTTON3");
        ASSERT_NE(link, nullptr);
        // IsShown tells the button's own state, so it works although the frame itself is not on
        // screen yet.
        EXPECT_EQ(link->IsShown(), c.shown) << '"' << c.course << '"';
        EXPECT_TRUE(link->GetLabel().StartsWith("You can get dictionaries at "));
        EXPECT_TRUE(link->GetLabel().EndsWith("\nStart downloading dictionaries?"));
    }
    // Decided at construction only: a course command does not change it.
    theData->SetSetting('d', "file", "default", true);
    Rebuild();
    // Queued first, because the New command asks for the name while RunMenu is still running.
    ui.answers.push_back(wxString("Words"));
    RunMenu("Dictionary", "New");
    EXPECT_EQ(theData->GetSetting('d', "file"), "Words");
    // A window built with "Words" would hide the button, as the cases above show; this one keeps
    // what it decided under "default".
    EXPECT_TRUE(Find<wxButton>("ID_BUTTON3")->IsShown());
}

// As drawn: the caption in bold, and under each of its lines a straight
// stroke of the link colour far longer than any letter's.
TEST_F(MainFrameTest, LinkButtonIsBoldAndUnderlined)
{
    Build();
    ShowWindow();
    wxButton* link = Find<wxButton>("ID_BUTTON3");
    ASSERT_TRUE(link->IsShownOnScreen());
    EXPECT_EQ(link->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // Paints what is pending and gives the screen time to show it, since the capture reads screen
    // pixels and not the button's state.
    link->Update();
    TabClick::Settle(100);
    wxImage image;
    ASSERT_TRUE(ScreenCapture::Capture(link->GetScreenRect(), image));
    // The link colour, or its blend with the background where a line falls between pixels.
    const auto isLinkColour = [&image](int x, int y) {
        // Pure blue (0, 0, 255) passes, while white fails on its red and black on its blue.
        return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 160 && image.GetBlue(x, y) > 200;
    };
    int strokes = 0;
    int longest = 0;
    bool inStroke = false;
    for (int y = 0; y < image.GetHeight(); ++y) {
        int run = 0, rowLongest = 0;
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Any other pixel ends the run, so the gaps between letters keep text rows short.
            run = isLinkColour(x, y) ? run + 1 : 0;
            rowLongest = std::max(rowLongest, run);
        }
        longest = std::max(longest, rowLongest);
        // In an image 400 pixels wide, a row needs a run of at least 101 to count as part of a
        // stroke.
        const bool stroke = rowLongest > image.GetWidth() / 4;
        // Counts only the first row of a stroke, so an underline two or three pixels thick still
        // counts once.
        if (stroke && !inStroke)
            ++strokes;
        inStroke = stroke;
    }
    EXPECT_EQ(strokes, 2) << "longest run " << longest << " of " << image.GetWidth();
}

TEST_F(MainFrameTest, PlacementFromStoredWindowSettings)
{
    // The greatest left that still counts as on a display: with two displays of 1920 pixels it is
    // 3840, so 3841 centres the window and 3840 is kept.
    int totalWidth = 0;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        totalWidth += wxDisplay(i).GetGeometry().GetWidth();
    // Centring is measured in the first display's client area, which leaves out task bars and
    // panels.
    const wxRect area = wxDisplay(0u).GetClientArea();

    const struct
    {
        // A left or top of -1 stands for unknown, and one of them is enough to centre the window;
        // other negative values such as -50 are real positions.
        int left, top, width, height;
        bool centred;
    } cases[] = {
        {-1, -1, 600, 600, true},             // the defaults, stored
        {100, 50, 700, 500, false},           // both known
        {-50, 60, 640, 480, false},           // a display to the left
        {totalWidth + 1, 60, 640, 480, true}, // a display was removed
        {totalWidth, 60, 640, 480, false},    // only a greater left counts as gone
        {100, -1, 640, 480, true},
        {-1, 70, 640, 480, true},
        {120, 5000, 640, 480, false},         // top is not compared with the displays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.width << "x" << c.height);
        theData->SetIntSetting('w', "left", c.left, true);
        theData->SetIntSetting('w', "top", c.top, true);
        theData->SetIntSetting('w', "width", c.width, true);
        theData->SetIntSetting('w', "height", c.height, true);
        Rebuild();
        // The size as the settings keep it, without a window manager's frame,
        // which the toolkit's whole size counts once it has seen one.
        const WindowPlacement placement = frame->CurrentPlacement();
        EXPECT_EQ(placement.width, c.width);
        EXPECT_EQ(placement.height, c.height);
        const wxRect rect = frame->GetRect();
        if (c.centred) {
            // Halving an odd remainder may round either way, so one pixel of difference is
            // allowed. In an area at 0 that is 1920 wide, a window of 600 belongs at 660.
            EXPECT_NEAR(rect.x, area.x + (area.width - rect.width) / 2, 1);
            EXPECT_NEAR(rect.y, area.y + (area.height - rect.height) / 2, 1);
        } else {
            EXPECT_EQ(rect.x, c.left);
            EXPECT_EQ(rect.y, c.top);
        }
    }
}

// The first window proves that no message comes without a key, so the single message counted later
// belongs to the second window.
TEST_F(MainFrameTest, ScreenshotHotKeyFailureIsReported)
{
    // No key: nothing registered, nothing shown.
    theData->SetIntSetting('z', "modifiers", 3, true);
    Build();
    EXPECT_TRUE(ui.messages.empty());

    // A key another program holds: the untranslated "Message" box without parent.
    XKeyHolder other(WXK_F5 - WXK_F1, wxMOD_CONTROL);
    // The key must really be held, and other must live through the Rebuild, or the window could
    // register the key and no message would come.
    ASSERT_TRUE(other.Holds());
    theData->SetIntSetting('z', "modifiers", wxMOD_CONTROL, true);
    theData->SetIntSetting('z', "key_code", WXK_F5, true);
    Rebuild();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Unable to register screenshot hotkey");
    EXPECT_EQ(ui.messages[0].caption, "Message");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::None) && ui.messages[0].centred);
    EXPECT_EQ(ui.messages[0].parent, nullptr);
    // A failed registration leaves the window usable.
    EXPECT_TRUE(frame->IsEnabled());
}

// F1 to F12 move to the Windows range that starts at 0x70: WXK_F5 is 344, so 344 - 340 + 0x70
// gives 0x74. Codes just outside the range, zero and letters come back unchanged.
TEST(KeyCodeToVirtualKey, FunctionKeysBecomeVirtualKeys)
{
    const struct
    {
        int code, expected;
    } cases[] = {{WXK_F1, 0x70}, {WXK_F5, 0x74}, {WXK_F12, 0x7B}, {WXK_F12 + 1, WXK_F12 + 1},
                 {WXK_F1 - 1, WXK_F1 - 1}, {0, 0}, {'A', 'A'}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyCodeToVirtualKey(c.code), c.expected) << c.code;
    // The key_code setting holds the toolkit's number, so stored hot keys keep their meaning only
    // while these numbers stay the same.
    EXPECT_EQ(WXK_F1, 340);
    EXPECT_EQ(WXK_F12, 351);
}

TEST_F(MainFrameTest, AboutAndDonateBoxes)
{
    Build();
    RunMenu("Help", "About");
    RunMenu("Help", "Donate");
    // Messages are kept in the order of the commands, so About is 0 and Donate is 1; the count
    // must hold before they are read.
    ASSERT_EQ(ui.messages.size(), 2u);
    const auto& about = ui.messages[0];
    EXPECT_EQ(about.parent, frame);
    EXPECT_EQ(about.caption, "About tarmelo");
    EXPECT_TRUE(about.Is(MessageIcon::Information));
    EXPECT_TRUE(about.text.StartsWith("Language learning software 'tarmelo'.\nAuthor: the Tarmelo developers\n"));
    EXPECT_TRUE(about.text.EndsWith("\n\nHelp us to translate the tarmelo User Interface!"));
    const auto& donate = ui.messages[1];
    EXPECT_EQ(donate.parent, frame);
    EXPECT_EQ(donate.caption, "Donate");
    EXPECT_TRUE(donate.Is(MessageIcon::Information));
    EXPECT_TRUE(donate.text.StartsWith("Donate to help the development using PayPal to "));
}

// Checks both directions: the stored setting decides the check mark when the window is built, and
// choosing the item writes the setting back.
TEST_F(MainFrameTest, SoundItemStoresCourseSetting)
{
    theData->SetIntSetting('s', "enabled", 1, false);
    Build();
    EXPECT_TRUE(MenuItem("Options", "Sound")->IsChecked());
    RunMenu("Options", "Sound");
    EXPECT_FALSE(theData->IsSoundEnabled());
    RunMenu("Options", "Sound");
    EXPECT_TRUE(theData->IsSoundEnabled());
    // at() throws if the entry is missing, which fails the test.
    const SettingEntry& entry = theData->GetSettings().at({'s', "enabled"});
    // The menu command must keep the setting with the course and not turn it into a global one.
    EXPECT_FALSE(entry.global);

    theData->SetIntSetting('s', "enabled", 0, false);
    Rebuild();
    EXPECT_FALSE(MenuItem("Options", "Sound")->IsChecked());
}

// Closing deletes theData, but a top-level window is deleted only at idle time. The frame can
// therefore still get events in between, and this test must not let idle processing run before its
// last use of frame.
TEST_F(MainFrameTest, CloseRunsOnceAndLaterEventsFindNothing)
{
    // With this many hints each page activation changes the hint, so an unchanged hint proves that
    // no page was activated.
    WriteManyHints();
    Build();
    wxTopLevelWindow* window = frame;
    EXPECT_TRUE(window->Close());
    EXPECT_EQ(theData, nullptr);
    // Taken after the close, as the state that the late events must leave alone.
    const wxString hint = HintText();

    // Between the close and the window's deletion nothing reaches the course data.
    window->Close();
    wxCommandEvent hotKey(TARMELO_EVT_HOTKEY, MainFrame::ScreenshotId());
    frame->ProcessWindowEvent(hotKey);
    frame->RefreshCurrentPage();
    // Selecting a page would normally activate it and show the next hint.
    Notebook()->SetSelection(3);
    SendMenu("Dictionary", "New");
    SendMenu("Options", "Show hints");
    SendMenu("Options", "Options...");
    // No question and no dialog means that the late commands stopped before asking for anything.
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(dialogs.modalTitles.empty());
    EXPECT_EQ(HintText(), hint) << "no page was activated";
    EXPECT_EQ(theData, nullptr);
}

// Only theData is checked, because a frame that has closed destroys itself; TearDown leaves the
// frame alone for the same reason when theData is null.
TEST_F(MainFrameTest, QuitClosesTheWindow)
{
    Build();
    RunMenu("Dictionary", "Quit");
    EXPECT_EQ(theData, nullptr);
}
