/*
 * Checks the hints bar of the main window from the file to the screen: which folder and file name
 * win, how the bytes become a list of hints, and how buttons, page tabs and the menu item act on
 * it. The window reads its hints while it is built, so a test writes the file and sets the seed or
 * the setting first, then calls Build, or Rebuild for another file. Showing a hint moves it to the
 * end of the window's list, so the last entry is the one on screen. The search order is tested
 * through HintsFile with folders of the test's own.
 */
#include "app/HintsFile.h"
#include "tests/gui/MainFrameFixture.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdlib>

using HintsBarTest = MainFrameFixture;

namespace {
// A copy as a vector, which a test can sort and compare with a braced list without touching the
// window's own order.
std::vector<wxString> Hints(const MainFrame& frame)
{
    const wxArrayString& hints = frame.GetHints();
    return std::vector<wxString>(hints.begin(), hints.end());
}
} // namespace

TEST_F(HintsBarTest, ShuffledThenSteppedByTheButtons)
{
    WriteHints("a\nb\nc\n");
    std::srand(42);
    std::vector<wxString> order = {"a", "b", "c"};
    // Works out the expected order with the window's own kind of shuffle: for three hints it draws
    // rand() % 2 and then rand() % 3. A shuffle in the window that draws in another way or number
    // fails this test.
    for (size_t i = 1; i < order.size(); ++i)
        std::swap(order[i], order[static_cast<size_t>(std::rand()) % (i + 1)]);
    // The draws above used up the seed's first numbers; seeding again gives the window the same
    // ones.
    std::srand(42);
    Build();

    // The first of the shuffled hints is on screen and has moved to the end.
    EXPECT_EQ(HintText(), order[0]);
    EXPECT_EQ(Hints(*frame), (std::vector<wxString>{order[1], order[2], order[0]}));
    Click("ID_BUTTON1");
    EXPECT_EQ(HintText(), order[1]);
    // The second button steps back. From order[1] it returns to order[0]; the first button then
    // goes on to order[1] and order[2], and from the last hint round to order[0].
    Click("ID_BUTTON2");
    EXPECT_EQ(HintText(), order[0]);
    Click("ID_BUTTON1");
    Click("ID_BUTTON1");
    EXPECT_EQ(HintText(), order[2]);
    Click("ID_BUTTON1");
    EXPECT_EQ(HintText(), order[0]);
}

TEST_F(HintsBarTest, FileCases)
{
    const struct
    {
        const char* what;
        // A string with its own length, since the UTF-16 case has zero bytes inside: two bytes for
        // the mark and two each for h, i and the line end make 8.
        std::string bytes;
        bool file;
        std::vector<wxString> hints;
    } cases[] = {
        {"no file", "", false, {}},
        {"empty file", "", true, {}},
        {"one line", "only\n", true, {"only"}},
        {"no final line end", "only", true, {"only"}},
        {"an empty line is a hint", "x\n\ny\n", true, {"", "x", "y"}},
        {"CR LF line ends", "x\r\ny\r\n", true, {"x", "y"}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBFhello\n", true, {"hello"}},
        {"UTF-16 with byte-order mark", std::string("\xFF\xFEh\0i\0\n\0", 8), true, {"hi"}},
        {"not UTF-8", "caf\xE9\n", true, {wxString::FromUTF8("caf\xC3\xA9")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a file, so that "no file" cannot find one left behind.
        if (wxFileExists(home.Path() + "/hints.txt"))
            wxRemoveFile(home.Path() + "/hints.txt");
        if (c.file)
            WriteHints(c.bytes);
        Rebuild();
        std::vector<wxString> hints = Hints(*frame);
        // The window shuffles what it reads, so both sides are compared in sorted order; that is
        // why the empty hint stands first in its case.
        std::sort(hints.begin(), hints.end());
        EXPECT_EQ(hints, c.hints);
        // Last() needs an entry, so a case without hints expects an empty text instead.
        EXPECT_EQ(HintText(), c.hints.empty() ? wxString() : frame->GetHints().Last());
        // Whatever is pressed, a single hint stays and no hints stay empty.
        if (c.hints.size() <= 1) {
            Click("ID_BUTTON1");
            Click("ID_BUTTON2");
            EXPECT_EQ(HintText(), c.hints.empty() ? wxString() : c.hints[0]);
        }
    }
}

TEST_F(HintsBarTest, FoundInTheCurrentFolderFirstThenBesideTheProgram)
{
    const wxArrayString folders = HintsFile::Folders();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0], wxGetCwd());
    EXPECT_EQ(folders[1], wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    EXPECT_EQ(folders[2], wxStandardPaths::Get().GetDataDir());

    const wxString a = home.Path() + "/a";
    const wxString b = home.Path() + "/b";
    const wxString c = home.Path() + "/c";
    for (const wxString& folder : {a, b, c})
        ASSERT_TRUE(wxMkdir(folder));
    wxArrayString order;
    for (const wxString& folder : {a, b, c})
        order.Add(folder);
    // With no file in any folder the result is an empty path. The files are then made from the
    // last folder to the first, so each new one must win over those already there.
    EXPECT_EQ(HintsFile::Find(order), "");
    ASSERT_TRUE(WriteBytes(c + "/hints.txt", "data\n"));
    EXPECT_EQ(HintsFile::Find(order), c + "/hints.txt");
    ASSERT_TRUE(WriteBytes(b + "/hints.txt", "program\n"));
    EXPECT_EQ(HintsFile::Find(order), b + "/hints.txt");
    ASSERT_TRUE(WriteBytes(a + "/hints.txt", "here\n"));
    EXPECT_EQ(HintsFile::Find(order), a + "/hints.txt");

    // The window reads the current folder's file; where there is none (and
    // none beside the test program), the bar stays empty.
    wxSetWorkingDirectory(a);
    Build();
    EXPECT_EQ(HintText(), "here");
    // The three files lie in folders below this one, and the search does not go down into them.
    wxSetWorkingDirectory(home.Path());
    Rebuild();
    EXPECT_TRUE(frame->GetHints().empty());
    EXPECT_EQ(HintText(), "");
}

TEST_F(HintsBarTest, ShowHintsHidesTheBarAndStopsStepping)
{
    WriteHints("one\ntwo\nthree\n");
    // Set before Build, so the window must come up with the bar already hidden and the menu item
    // unchecked.
    theData->SetIntSetting('o', "hint", 0, true);
    Build();
    wxMenuItem* item = MenuItem("Options", "Show hints");
    EXPECT_FALSE(item->IsChecked());
    EXPECT_FALSE(Find<wxTextCtrl>("ID_TEXTCTRL1")->IsShown());
    EXPECT_FALSE(Find<wxButton>("ID_BUTTON1")->IsShown());
    EXPECT_FALSE(Find<wxButton>("ID_BUTTON2")->IsShown());
    const wxString hint = HintText();
    // Changing the page steps to the next hint only while the bar is shown; hidden, it must keep
    // its text.
    ClickPageTab(1);
    EXPECT_EQ(HintText(), hint);

    RunMenu("Options", "Show hints");
    EXPECT_TRUE(item->IsChecked());
    EXPECT_TRUE(Find<wxTextCtrl>("ID_TEXTCTRL1")->IsShown());
    EXPECT_TRUE(Find<wxButton>("ID_BUTTON1")->IsShown());
    EXPECT_EQ(theData->GetIntSetting('o', "hint"), 1);
    // The menu command must keep the setting global, not only change its value.
    EXPECT_TRUE(theData->GetSettings().at({'o', "hint"}).global);
    ClickPageTab(2);
    // The three hints all differ, so one step is sure to change the text.
    EXPECT_NE(HintText(), hint);

    RunMenu("Options", "Show hints");
    EXPECT_EQ(theData->GetIntSetting('o', "hint"), 0);
    EXPECT_FALSE(Find<wxTextCtrl>("ID_TEXTCTRL1")->IsShown());
}

// A translated file is taken before "hints.txt" of its folder, and the
// folders keep their order: a file here wins over any file beside the program.
TEST_F(HintsBarTest, TheInterfaceLanguagesFileComesFirstInEachFolder)
{
    EXPECT_EQ(HintsFile::Names(""), wxArrayString(1, "hints.txt"));
    const wxArrayString german = HintsFile::Names("de_DE");
    EXPECT_EQ(std::vector<wxString>(german.begin(), german.end()),
              (std::vector<wxString>{"hints-de_DE.txt", "hints-de.txt", "hints.txt"}));
    EXPECT_EQ(HintsFile::Names("de").size(), 2u);
    EXPECT_EQ(HintsFile::InterfaceLanguage(), ""); // no language chosen in these tests

    const wxString here = home.Path() + "/here";
    const wxString program = home.Path() + "/program";
    ASSERT_TRUE(wxMkdir(here));
    ASSERT_TRUE(wxMkdir(program));
    wxArrayString order;
    order.Add(here);
    order.Add(program);
    ASSERT_TRUE(WriteBytes(program + "/hints-de.txt", "Tipp\n"));
    ASSERT_TRUE(WriteBytes(program + "/hints.txt", "hint\n"));
    EXPECT_EQ(HintsFile::Find(order, german), program + "/hints-de.txt");
    EXPECT_EQ(HintsFile::Find(order, HintsFile::Names("")), program + "/hints.txt");
    ASSERT_TRUE(WriteBytes(here + "/hints.txt", "own\n"));
    // The folder counts before the language: the plain file here wins over the German one beside
    // the program. Only a German file in this same folder, made next, comes before it.
    EXPECT_EQ(HintsFile::Find(order, german), here + "/hints.txt");
    ASSERT_TRUE(WriteBytes(here + "/hints-de.txt", "eigene\n"));
    EXPECT_EQ(HintsFile::Find(order, german), here + "/hints-de.txt");
    // There is no French file, so the search falls back to the plain name and does not take the
    // German one.
    EXPECT_EQ(HintsFile::Find(order, HintsFile::Names("fr_FR")), here + "/hints.txt");
}
