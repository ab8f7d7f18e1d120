/*
 * Tests the settings dialog against the stored settings, then the main window's reaction to it. In
 * the dialog tests, Run opens a new dialog that loads the current settings, performs a list of
 * actions inside the modal loop and returns the result. ExpectStored then reads the values back
 * from theData, while Snapshot shows that a refused or cancelled dialog stored nothing. A page has
 * to be brought to the front with ShowPage before its controls can be clicked or typed into.
 * Folder choosers are answered by a fake, which SetUp installs and TearDown removes again.
 */
#include "app/DlgOptions.h"
#include "app/wxHotKeyTextCtrl.h"
#include "platform/ScreenCapture.h"
#include "tests/gui/FakeCommandDialogs.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/ModalRun.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"
#include "widgets/CommandDialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using SimulatedInput::FocusForKeys;
using SimulatedInput::Settle;

namespace {

// The values are the page indexes in the list book and are used as such.
enum Page { SoundPage = 0, ScreenshotPage = 1, OtherPage = 2 };

// Gives null if there is no such list book; the callers below use the result without a test.
wxListbook* Book(wxDialog& dialog)
{
    return dynamic_cast<wxListbook*>(dialog.FindWindow("ID_LISTBOOK1"));
}
template <typename T>
T* On(wxDialog& dialog, Page page, const wxString& name)
{
    // The search starts at the page and not at the dialog, because names such as ID_CHECKBOX1 and
    // ID_SPINCTRL1 occur on more than one page.
    T* control = dynamic_cast<T*>(wxWindow::FindWindowByName(name, Book(dialog)->GetPage(page)));
    EXPECT_NE(control, nullptr) << name;
    return control;
}
// Clicks the page's name in the list beside the pages.
void ShowPage(wxDialog& dialog, Page page)
{
    wxListView* list = Book(dialog)->GetListView();
    wxRect item;
    ASSERT_TRUE(list->GetItemRect(page, item));
    wxUIActionSimulator simulator;
    // The item's rectangle is relative to the list, whereas the simulator moves the mouse in
    // screen coordinates.
    const wxPoint centre = list->ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2));
    simulator.MouseMove(centre);
    // Gives the move time to arrive, so the click lands on the item and not where the pointer was
    // before.
    Settle(50);
    simulator.MouseClick();
    Settle();
    EXPECT_EQ(Book(dialog)->GetSelection(), page);
}
void Press(wxDialog& dialog, wxWindowID button) { SimulatedInput::Click(dialog.FindWindow(button)); }
// Replaces the text of a box or spin control by typing.
void Type(wxWindow* control, const wxString& text)
{
    FocusForKeys(control);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_END);
    // Removes up to eight characters before the cursor; surplus presses on an empty box do
    // nothing. A longer old text would keep its beginning, so tests should start from short
    // values.
    for (int i = 0; i < 8; ++i)
        simulator.Char(WXK_BACK);
    // An empty text leaves the box cleared, which is how the tests enter nothing.
    if (!text.empty())
        simulator.Text(text.utf8_str());
    Settle();
}

class DlgOptionsTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        SetCommandDialogs(&dialogs);
        frame = new wxFrame(nullptr, wxID_ANY, "options", wxPoint(0, 0), wxSize(200, 100));
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        // The fake is a member of this fixture, so the pointer to it is withdrawn before the
        // object dies.
        SetCommandDialogs(nullptr);
        DataTest::TearDown();
    }

    // Opens the dialog for real and runs actions inside its modal loop.
    int Run(const std::function<void(wxDialog&)>& actions)
    {
        // A dialog lives for one call only, so a second Run shows what the first one stored.
        // Anything a test needs from the dialog has to be copied out inside the actions.
        DlgOptions dialog(frame, wxID_ANY);
        return RunModal(dialog, [&] {
            Settle();
            actions(dialog);
        });
    }

    // Every setting as text, to see that nothing was stored.
    static wxString Snapshot()
    {
        wxString text;
        // The two flags are part of the text: "*" for a value that was set and "g" or "c" for its
        // scope. Storing a value equal to the default would thus still change the snapshot. A
        // global top of 100 reads "ztop=100*g".
        for (const auto& [key, entry] : theData->GetSettings())
            text << entry.section << entry.key << '=' << entry.value << (entry.isSet ? "*" : "")
                 << (entry.global ? "g" : "c") << '\n';
        return text;
    }

    FakeCommandDialogs dialogs;
    wxFrame* frame = nullptr;
};

// One expected setting: where it is kept, its value as text and whether it is global.
struct Stored
{
    wxChar section;
    const char* key;
    wxString value;
    bool global;
};

void ExpectStored(const std::vector<Stored>& rows)
{
    for (const Stored& row : rows) {
        SCOPED_TRACE(wxString(row.section) + " " + row.key);
        const auto it = theData->GetSettings().find({row.section, row.key});
        // Ends this helper before a missing entry is used; the calling test goes on.
        ASSERT_NE(it, theData->GetSettings().end());
        EXPECT_EQ(it->second.value, row.value);
        // The value alone could be a default, so the entry must also be marked as set.
        EXPECT_TRUE(it->second.isSet);
        EXPECT_EQ(it->second.global, row.global);
    }
}

} // namespace

TEST_F(DlgOptionsTest, OkOnTheDefaultsStoresEveryOptionInItsScope)
{
    wxString title;
    int selection = -1;
    const int result = Run([&](wxDialog& dialog) {
        // Read while the dialog exists, as it is gone once Run returns.
        title = dialog.GetTitle();
        selection = Book(dialog)->GetSelection();
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(title, "Settings");
    EXPECT_EQ(selection, SoundPage);
    // The sound path and the screenshot path are both expected to have this one value.
    const wxString home = theData->GetSetting('z', "path");
    EXPECT_FALSE(home.empty());
    ExpectStored({
        {'f', "learn_size", "18", true},   {'f', "card_size", "36", true},     {'l', "author", "", false},
        {'l', "license", "", false},       {'o', "autosave", "0", true},       {'s', "enabled", "0", false},
        {'s', "path", home, false},        {'s', "file_layout", "0", false},   {'x', "learn_manual", "1", false},
        {'x', "learn_auto", "0", false},   {'x', "card", "1", false},          {'x', "for_nat", "1", false},
        {'x', "nat_for", "1", false},      {'x', "spelling", "1", false},      {'z', "fullscreen", "1", true},
        {'z', "top", "0", true},           {'z', "bottom", "0", true},         {'z', "left", "0", true},
        {'z', "right", "0", true},         {'z', "path", home, true},          {'z', "format", "0", true},
        {'z', "key_code", "0", true},      {'z', "modifiers", "0", true},
    });
    EXPECT_TRUE(ui.messages.empty());
}

// The page names as the list beside the pages draws them: each whole, with
// room to spare in the list. Read from the screen with another page chosen,
// so that each name is dark on the list's light ground.
TEST_F(DlgOptionsTest, PageNamesShowWhole)
{
    Run([&](wxDialog& dialog) {
        wxListView* list = Book(dialog)->GetListView();
        ASSERT_EQ(list->GetItemCount(), 3);
        // One pass with each page chosen covers the three names: the first reads Sound and Other,
        // the second Screenshot and Other.
        for (const Page chosen : {ScreenshotPage, SoundPage}) {
            ShowPage(dialog, chosen);
            // The repaint is forced and given time to reach the screen, because the capture below
            // reads screen pixels and not the control.
            list->Update();
            Settle(100);
            for (int item = 0; item < list->GetItemCount(); ++item) {
                if (item == chosen)
                    continue;
                const wxString name = list->GetItemText(item);
                SCOPED_TRACE(name.utf8_string());
                wxRect rect;
                ASSERT_TRUE(list->GetItemRect(item, rect));
                const int text = list->GetTextExtent(name).x;
                // At least one average character of space must remain between the item and the
                // list's edge.
                EXPECT_LE(rect.GetRight() + list->GetCharWidth(), list->GetClientSize().x);
                // The ink from the first letter to the last spans the whole name.
                wxImage image;
                ASSERT_TRUE(ScreenCapture::Capture(wxRect(list->ClientToScreen(rect.GetPosition()), rect.GetSize()), image));
                int left = -1, right = -1;
                // Columns are scanned from left to right, so left keeps the first dark column and
                // right ends at the last.
                for (int x = 0; x < image.GetWidth(); ++x) {
                    for (int y = 0; y < image.GetHeight(); ++y) {
                        // The three channels add up to 765 for white and 0 for black; below 300 a
                        // pixel counts as ink.
                        if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300) {
                            if (left < 0)
                                left = x;
                            right = x;
                        }
                    }
                }
                ASSERT_GE(left, 0);
                // The measured extent includes the blank margins of the outer letters, so the ink
                // may be up to three pixels shorter.
                EXPECT_GE(right - left + 1, text - 3);
                // Ink in the last column could mean a name cut off at the edge.
                EXPECT_LT(right, image.GetWidth() - 1);
            }
        }
    });
}

TEST_F(DlgOptionsTest, OddStoredValuesComeBackClamped)
{
    const wxSize screen = ScreenCapture::ScreenSize();
    // Each value lies outside what its control can hold. Numbers go to the nearest limit: 200 to
    // 100, 2 to 4, and a bottom 500 below the screen to the screen's height.
    theData->SetIntSetting('f', "learn_size", 200, true);
    theData->SetIntSetting('f', "card_size", 2, true);
    // Text that is no number is taken as 0.
    theData->SetSetting('o', "autosave", "soon", true);
    // For the check boxes any of the odd values counts as checked: 5, -3 and 7 all come back as 1.
    theData->SetIntSetting('s', "enabled", 5, false);
    // A choice that does not exist falls back to the first one, here as for format 3 below,
    // instead of to the nearest.
    theData->SetIntSetting('s', "file_layout", 2, false);
    theData->SetIntSetting('x', "learn_auto", -3, false);
    theData->SetIntSetting('z', "fullscreen", 7, true);
    theData->SetIntSetting('z', "bottom", screen.y + 500, true);
    theData->SetIntSetting('z', "right", -20, true);
    theData->SetIntSetting('z', "format", 3, true);
    // The letter with Ctrl does not survive as a hot key: key code and modifiers both come back as
    // 0.
    theData->SetIntSetting('z', "key_code", 'A', true);
    theData->SetIntSetting('z', "modifiers", wxMOD_CONTROL, true);
    EXPECT_EQ(Run([&](wxDialog& dialog) { Press(dialog, wxID_OK); }), wxID_OK);
    ExpectStored({
        {'f', "learn_size", "100", true},
        {'f', "card_size", "4", true},
        {'o', "autosave", "0", true},
        {'s', "enabled", "1", false},
        {'s', "file_layout", "0", false},
        {'x', "learn_auto", "1", false},
        {'z', "fullscreen", "1", true},
        {'z', "bottom", wxString::Format("%d", screen.y), true},
        {'z', "right", "0", true},
        {'z', "format", "0", true},
        {'z', "key_code", "0", true},
        {'z', "modifiers", "0", true},
    });

    theData->SetIntSetting('z', "format", -1, true);
    theData->SetIntSetting('z', "format", 2, true);
    theData->SetIntSetting('s', "file_layout", 1, false);
    EXPECT_EQ(Run([&](wxDialog& dialog) { Press(dialog, wxID_OK); }), wxID_OK);
    // Choices that exist are kept. Format 2 stays while 3 was replaced above, so 2 is the last
    // valid index.
    ExpectStored({{'z', "format", "2", true}, {'s', "file_layout", "1", false}});
}

TEST_F(DlgOptionsTest, TypedNumbersAreClampedAndTextsTakenAsTyped)
{
    // Seven characters, which the eight backspaces in Type can remove completely.
    theData->SetSetting('l', "author", "Someone", false);
    const int result = Run([&](wxDialog& dialog) {
        ShowPage(dialog, OtherPage);
        // The three typed numbers miss their ranges: 500 becomes 120, 2 becomes 4 and 250 becomes
        // 100.
        Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL1"), "500");
        Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL2"), "2");
        Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL3"), "250");
        Type(On<wxTextCtrl>(dialog, OtherPage, "ID_TEXTCTRL2"), "");
        // The blanks at both ends have to reach the setting, which shows that the text is not
        // trimmed.
        Type(On<wxTextCtrl>(dialog, OtherPage, "ID_TEXTCTRL1"), " CC BY ");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    ExpectStored({{'o', "autosave", "120", true},
                  {'f', "learn_size", "4", true},
                  {'f', "card_size", "100", true},
                  {'l', "author", "", false},
                  {'l', "license", " CC BY ", false}});

    Run([&](wxDialog& dialog) {
        ShowPage(dialog, OtherPage);
        Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL1"), "");
        Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL2"), "");
        Press(dialog, wxID_OK);
    });
    // An emptied number box gives the lowest value of its range, 0 for autosave and 4 for the font
    // size, and not the value shown before.
    ExpectStored({{'o', "autosave", "0", true}, {'f', "learn_size", "4", true}});
}

TEST_F(DlgOptionsTest, SoundAndFullScreenBoxesEnableTheirControls)
{
    theData->SetIntSetting('s', "enabled", 0, false);
    // These actions press neither OK nor Cancel, and the result of Run is ignored; only the state
    // of the controls matters.
    Run([&](wxDialog& dialog) {
        auto* enabled = On<wxCheckBox>(dialog, SoundPage, "ID_CHECKBOX1");
        auto* path = On<wxTextCtrl>(dialog, SoundPage, "ID_TEXTCTRL1");
        auto* button = On<wxButton>(dialog, SoundPage, "ID_BUTTON1");
        auto* layout = On<wxRadioBox>(dialog, SoundPage, "ID_RADIOBOX1");
        EXPECT_FALSE(enabled->IsChecked());
        EXPECT_FALSE(path->IsEnabled());
        EXPECT_FALSE(button->IsEnabled());
        EXPECT_FALSE(layout->IsEnabled());
        // Read-only is a state apart from disabled: the path is set with the folder button and not
        // by typing.
        EXPECT_FALSE(path->IsEditable());
        // These six boxes stay usable while sound is off, unlike the path, its button and the
        // layout choice.
        for (const char* name : {"ID_CHECKBOX2", "ID_CHECKBOX3", "ID_CHECKBOX7", "ID_CHECKBOX4", "ID_CHECKBOX5",
                                 "ID_CHECKBOX6"})
            EXPECT_TRUE(On<wxCheckBox>(dialog, SoundPage, name)->IsEnabled()) << name;
        SimulatedInput::Click(enabled);
        EXPECT_TRUE(enabled->IsChecked());
        EXPECT_TRUE(path->IsEnabled());
        EXPECT_TRUE(button->IsEnabled());
        EXPECT_TRUE(layout->IsEnabled());

        ShowPage(dialog, ScreenshotPage);
        auto* full = On<wxCheckBox>(dialog, ScreenshotPage, "ID_CHECKBOX1");
        auto* top = On<wxSpinCtrl>(dialog, ScreenshotPage, "ID_SPINCTRL1");
        // This box works the other way round: checked, it disables the edges, and clearing it
        // enables them.
        EXPECT_TRUE(full->IsChecked());
        EXPECT_FALSE(top->IsEnabled());
        const wxSize screen = ScreenCapture::ScreenSize();
        // The limits come from the real screen, height for the top edge and width for
        // ID_SPINCTRL4, so they differ between machines.
        EXPECT_EQ(top->GetMax(), screen.y);
        EXPECT_EQ(On<wxSpinCtrl>(dialog, ScreenshotPage, "ID_SPINCTRL4")->GetMax(), screen.x);
        SimulatedInput::Click(full);
        EXPECT_FALSE(full->IsChecked());
        EXPECT_TRUE(top->IsEnabled());
        EXPECT_TRUE(On<wxStaticText>(dialog, ScreenshotPage, "ID_STATICTEXT3")->IsEnabled());
    });
}

TEST_F(DlgOptionsTest, ABadAreaIsRefusedAndNothingStored)
{
    // Top and bottom are both 100, so the area is one pixel wide but has no height.
    theData->SetIntSetting('z', "fullscreen", 0, true);
    theData->SetIntSetting('z', "top", 100, true);
    theData->SetIntSetting('z', "bottom", 100, true);
    theData->SetIntSetting('z', "right", 1, true);
    const wxString before = Snapshot();
    bool open = false;
    int page = -1;
    const int result = Run([&](wxDialog& dialog) {
        Press(dialog, wxID_OK);
        // Asked inside the modal loop, right after OK, to see that the dialog refused to close.
        open = dialog.IsModal();
        page = Book(dialog)->GetSelection();
    });
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_TRUE(open);
    EXPECT_EQ(page, SoundPage); // no jump to the Screenshot page
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Incorrect screenshot size");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
    EXPECT_EQ(ui.messages[0].parent, nullptr);
    EXPECT_EQ(Snapshot(), before);

    // One row more makes it an area; a later OK stores it.
    ui.messages.clear();
    const int accepted = Run([&](wxDialog& dialog) {
        ShowPage(dialog, ScreenshotPage);
        // This control is the bottom edge: 101 - 100 leaves a height of one row, the smallest area
        // accepted.
        Type(On<wxSpinCtrl>(dialog, ScreenshotPage, "ID_SPINCTRL2"), "101");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(accepted, wxID_OK);
    EXPECT_TRUE(ui.messages.empty());
    ExpectStored({{'z', "top", "100", true}, {'z', "bottom", "101", true}, {'z', "fullscreen", "0", true}});
}

TEST_F(DlgOptionsTest, CancelEscapeAndTheCloseBoxStoreNothing)
{
    // A hot key is stored first, so clearing it in the dialog is a change that could leak.
    theData->SetIntSetting('z', "key_code", WXK_F5, true);
    theData->SetIntSetting('z', "modifiers", wxMOD_CONTROL, true);
    const wxString before = Snapshot();
    // The three ways out are called one after the other at the end of the same set of edits.
    const std::vector<std::function<void(wxDialog&)>> endings = {
        [](wxDialog& dialog) { Press(dialog, wxID_CANCEL); },
        [](wxDialog& dialog) {
            // The focus is moved to the OK button, so Escape is not typed into the text box used
            // last.
            FocusForKeys(dialog.FindWindow(wxID_OK));
            wxUIActionSimulator().Char(WXK_ESCAPE);
            Settle();
        },
        [](wxDialog& dialog) { dialog.Close(); },
    };
    for (size_t i = 0; i < endings.size(); ++i) {
        SCOPED_TRACE(i);
        // Gives the fake one folder for this round, which the path button will ask for.
        dialogs.folders = {wxString("/chosen/sounds")};
        wxString hotKeyShown;
        const int result = Run([&](wxDialog& dialog) {
            // Sound has to be switched on first, as the path button is disabled without it.
            SimulatedInput::Click(On<wxCheckBox>(dialog, SoundPage, "ID_CHECKBOX1"));
            SimulatedInput::Click(On<wxButton>(dialog, SoundPage, "ID_BUTTON1"));
            EXPECT_EQ(On<wxTextCtrl>(dialog, SoundPage, "ID_TEXTCTRL1")->GetValue(), "/chosen/sounds");
            SimulatedInput::Click(On<wxCheckBox>(dialog, SoundPage, "ID_CHECKBOX3"));
            ShowPage(dialog, ScreenshotPage);
            auto* hotKey = On<wxHotKeyTextCtrl>(dialog, ScreenshotPage, "ID_TEXTCTRL2");
            hotKeyShown = hotKey->GetValue();
            FocusForKeys(hotKey);
            wxUIActionSimulator().Char(WXK_BACK);
            Settle();
            // Backspace clears the hot key at once in the control, while the stored one must
            // remain.
            EXPECT_EQ(hotKey->GetKeyCode(), 0);
            ShowPage(dialog, OtherPage);
            Type(On<wxTextCtrl>(dialog, OtherPage, "ID_TEXTCTRL2"), "me");
            endings[i](dialog);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(hotKeyShown, "Ctrl+F5");
        EXPECT_EQ(Snapshot(), before);
    }
    // One request per round. The first was given the stored path, so the chooser opens at the
    // current folder.
    ASSERT_EQ(dialogs.foldersAsked.size(), 3u);
    EXPECT_EQ(dialogs.foldersAsked[0].first, "Sound path");
    EXPECT_EQ(dialogs.foldersAsked[0].second, theData->GetSetting('s', "path"));
}

TEST_F(DlgOptionsTest, ClearedHotKeyAndChosenScreenshotFolderAreStored)
{
    theData->SetIntSetting('z', "key_code", WXK_F5, true);
    theData->SetIntSetting('z', "modifiers", wxMOD_CONTROL, true);
    // The fake's answers in order: the first chooser is cancelled, the second returns a folder.
    dialogs.folders = {std::nullopt, wxString("/shots")};
    const wxString loaded = theData->GetSetting('z', "path");
    wxString afterCancel;
    Run([&](wxDialog& dialog) {
        ShowPage(dialog, ScreenshotPage);
        auto* path = On<wxTextCtrl>(dialog, ScreenshotPage, "ID_TEXTCTRL1");
        SimulatedInput::Click(On<wxButton>(dialog, ScreenshotPage, "ID_BUTTON1"));
        // Taken between the two choosers, to show that a cancelled one leaves the path as loaded.
        afterCancel = path->GetValue();
        SimulatedInput::Click(On<wxButton>(dialog, ScreenshotPage, "ID_BUTTON1"));
        auto* hotKey = On<wxHotKeyTextCtrl>(dialog, ScreenshotPage, "ID_TEXTCTRL2");
        EXPECT_EQ(hotKey->GetToolTipText(), "Put cursor and press hot key");
        FocusForKeys(hotKey);
        wxUIActionSimulator().Char(WXK_BACK);
        Settle();
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(afterCancel, loaded);
    ASSERT_EQ(dialogs.foldersAsked.size(), 2u);
    EXPECT_EQ(dialogs.foldersAsked[0].first, "Screenshot path");
    ExpectStored({{'z', "path", "/shots", true}, {'z', "key_code", "0", true}, {'z', "modifiers", "0", true}});
}

// The main window applies what OK stored: the autosave period, the Sound
// check and the fonts of the Learn and Cards pages.
class OptionsCommandTest : public MainFrameFixture
{
protected:
    // The word button of the Learn page and the card of the Cards page.
    int LearnWordFontSize() const { return PageButtonFontSize(1, "ID_BUTTON4"); }
    int CardFontSize() const { return PageButtonFontSize(2, "ID_BUTTON1"); }

    // The button is looked up from its page because names repeat between pages. A missing button
    // gives -1, which no expected size equals.
    int PageButtonFontSize(size_t page, const char* name) const
    {
        wxWindow* button = wxWindow::FindWindowByName(name, Notebook()->GetPage(page));
        return button ? button->GetFont().GetPointSize() : -1;
    }
};

TEST_F(OptionsCommandTest, TheMainWindowAppliesTheOptionsAfterOk)
{
    Build();
    // Both must be off at the start, or the changes expected below would prove nothing.
    ASSERT_EQ(theData->GetAutosavePeriod(), 0);
    ASSERT_FALSE(MenuItem("Options", "Sound")->IsChecked());
    // The menu command creates the dialog itself; this callback takes over showing it, and the
    // actions run inside its modal loop.
    dialogs.runModal = [](wxDialog& dialog) {
        return RunModal(dialog, [&dialog] {
            Settle();
            SimulatedInput::Click(On<wxCheckBox>(dialog, SoundPage, "ID_CHECKBOX1"));
            ShowPage(dialog, OtherPage);
            Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL1"), "5");
            Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL2"), "40");
            Type(On<wxSpinCtrl>(dialog, OtherPage, "ID_SPINCTRL3"), "12");
            Press(dialog, wxID_OK);
        });
    };
    RunMenu("Options", "Options...");
    // The setting is in minutes and the period in milliseconds, so 5 becomes 300000.
    EXPECT_EQ(theData->GetAutosavePeriod(), 5 * 60 * 1000);
    EXPECT_TRUE(MenuItem("Options", "Sound")->IsChecked());
    EXPECT_TRUE(theData->IsSoundEnabled());
    EXPECT_EQ(theData->GetIntSetting('f', "learn_size"), 40);
    EXPECT_EQ(theData->GetIntSetting('f', "card_size"), 12);
    // Read from the live buttons, so the new sizes have reached the pages and not just the
    // settings.
    EXPECT_EQ(LearnWordFontSize(), 40);
    EXPECT_EQ(CardFontSize(), 12);

    // Cancel applies nothing.
    dialogs.runModal = [](wxDialog& dialog) {
        return RunModal(dialog, [&dialog] {
            Settle();
            // Sound is on by now, so this click would switch it off; the menu must still show it
            // checked after Cancel.
            SimulatedInput::Click(On<wxCheckBox>(dialog, SoundPage, "ID_CHECKBOX1"));
            Press(dialog, wxID_CANCEL);
        });
    };
    RunMenu("Options", "Options...");
    EXPECT_TRUE(MenuItem("Options", "Sound")->IsChecked());
    EXPECT_EQ(LearnWordFontSize(), 40);
}
