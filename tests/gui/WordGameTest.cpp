#include "games/WordGame.h"
#include "games/wxBoxPanel.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace SimulatedInput;

namespace {

const int GamesPage = 6;
enum GameTab { Hangman, Match, Anagrams, Catchword, Acrostics };

// The main window over a course of usable words, shown on the screen.
class WordGameTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        for (const char* text : {"cat", "cast", "coast", "crest", "dog", "door", "deer", "bird", "bark", "mouse",
                                 "moose", "horse", "house", "hose", "tree", "three", "tea", "toe", "ant", "apple"}) {
            int word = -1;
            theData->AddWord(text, word);
            theData->AddNative(word, ToUtf8(wxString("n ") + text));
        }
        // Every activation of a main page shows the next hint.
        WriteManyHints();
        theData->SetIntSetting('o', "hint", 1, true);
    }

    // At the window's first size, as the learner first sees it.
    void ShowFrame() { ASSERT_TRUE(SimulatedInput::ShowWindow(frame)); }

    wxAuiNotebook* Games() const
    {
        for (wxWindow* child : Notebook()->GetPage(GamesPage)->GetChildren()) {
            if (auto* notebook = dynamic_cast<wxAuiNotebook*>(child))
                return notebook;
        }
        return nullptr;
    }
    wxWindow* Game(GameTab tab) const { return Games()->GetPage(tab); }
    template <typename T> T* In(GameTab tab, const char* name) const
    {
        return dynamic_cast<T*>(Game(tab)->FindWindow(name));
    }
    wxString HangmanMisses() const { return In<wxStaticText>(Hangman, "ID_STATICTEXT3")->GetLabelText(); }
    wxString HangmanWord() const { return In<wxStaticText>(Hangman, "ID_STATICTEXT5")->GetLabelText(); }
    wxString CatchwordLetters() const { return In<wxStaticText>(Catchword, "ID_STATICTEXT3")->GetLabelText(); }
    wxListBox* CatchwordAnswers() const { return In<wxListBox>(Catchword, "ID_LISTBOX1"); }
    wxString AnagramLetters() const
    {
        wxString letters;
        for (wxWindow* child : Game(Anagrams)->GetChildren()) {
            if (auto* box = dynamic_cast<wxBoxPanel*>(child))
                letters += box->GetLabel();
        }
        return letters;
    }

    // A miss in Hangman that only a new start clears; a character no word has.
    void MissInHangman()
    {
        Type(In<wxTextCtrl>(Hangman, "ID_TEXTCTRL1"), "z");
        ASSERT_EQ(HangmanMisses(), "z ");
    }
    // The first word of the round that the course accepts.
    void AnswerInCatchword()
    {
        wxTextCtrl* box = In<wxTextCtrl>(Catchword, "ID_TEXTCTRL1");
        const wxString letters = CatchwordLetters();
        wxString answer;
        for (const wxString word : {"cat", "cast", "coast", "crest", "dog", "door", "deer", "bird", "bark", "mouse",
                                     "moose", "horse", "house", "hose", "tree", "three", "tea", "toe", "ant",
                                     "apple"}) {
            if (word[0] == letters[0] && word.Last() == letters.Last() && word.Mid(1, word.length() - 2).Find(letters[4]) != wxNOT_FOUND)
                answer = word;
        }
        ASSERT_FALSE(answer.empty()) << letters;
        Type(box, answer.utf8_str());
        PressEnter(box);
        ASSERT_EQ(CatchwordAnswers()->GetCount(), 1u);
    }

    std::string CourseText()
    {
        EXPECT_TRUE(theData->SaveCourse());
        wxFFileInputStream file(CourseFile(theData->GetSetting('d', "file")));
        wxZipInputStream zip(file);
        std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        std::string text;
        char buffer[4096];
        while (entry && zip.Read(buffer, sizeof buffer).LastRead() > 0)
            text.append(buffer, zip.LastRead());
        // The learning time is the one thing playing may change.
        std::string kept;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end + 1;
            const std::string line = text.substr(start, end - start);
            if (line.find("total=") == std::string::npos)
                kept += line;
            start = end;
        }
        return kept;
    }
};

// Every control of a game that is shown lies whole inside the window's client
// area and inside the game's own page; the rows of a scrolling area are
// checked across only, as they scroll downwards.
void ExpectInsideWindow(wxFrame* frame, wxWindow* game, const char* scrolling = nullptr)
{
    const wxRect window(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
    const wxRect page(game->GetScreenPosition(), game->GetClientSize());
    EXPECT_TRUE(window.Contains(page)) << "page " << page.GetBottom() << " > " << window.GetBottom();
    std::function<void(wxWindow*, const wxRect&, bool)> check = [&](wxWindow* parent, const wxRect& room, bool across) {
        for (wxWindow* child : parent->GetChildren()) {
            if (!child->IsShown())
                continue;
            const wxRect rect(child->GetScreenPosition(), child->GetSize());
            const std::string name = child->GetName().utf8_string() + " " + child->GetLabel().utf8_string();
            if (across) {
                EXPECT_GE(rect.GetLeft(), room.GetLeft()) << name;
                EXPECT_LE(rect.GetRight(), room.GetRight()) << name;
            } else {
                EXPECT_TRUE(room.Contains(rect)) << name << ": " << rect.GetLeft() << "," << rect.GetTop() << " "
                                                 << rect.GetRight() << "," << rect.GetBottom() << " outside "
                                                 << room.GetRight() << "," << room.GetBottom();
            }
            if (scrolling && child->GetName() == scrolling)
                check(child, wxRect(child->GetScreenPosition(), child->GetClientSize()), true);
        }
    };
    check(game, page.Intersect(window), false);
}

// The order after one shuffle of the same generator, as every shuffle does it.
std::vector<int> ShuffledOnce(std::vector<int> order, unsigned seed)
{
    std::srand(seed);
    for (size_t i = 1; i < order.size(); ++i)
        std::swap(order[i], order[static_cast<size_t>(std::rand()) % (i + 1)]);
    return order;
}

} // namespace

TEST_F(WordGameTest, ConstructionStartsHangmanOnceAndNoMainPage)
{
    const std::vector<int> expected = ShuffledOnce(theData->GetWordOrder(), 21);
    std::srand(21);
    Build();
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Notebook()->GetSelection(), 0);
    ASSERT_NE(Games(), nullptr);
    EXPECT_EQ(Games()->GetPageCount(), 5u);
    const char* captions[] = {"Hangman", "Match", "Anagrams", "Catchword", "Acrostics"};
    const int ids[] = {5999, 6000, 6001, 6002, 6003};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Games()->GetPageText(i), captions[i]);
        EXPECT_EQ(Games()->GetPage(i)->GetId(), ids[i]);
    }
    EXPECT_EQ(Games()->GetSelection(), Hangman);
    // One shuffle, and Hangman shows the first word of it.
    EXPECT_EQ(theData->GetWordOrder(), expected);
    EXPECT_EQ(theData->GetWordAt(-2), expected[0]);
    wxString hidden;
    for (size_t i = 0; i < theData->GetWordText(expected[0]).length(); ++i)
        hidden += "_ ";
    EXPECT_EQ(HangmanWord(), hidden);
    // The games wait for their tabs.
    EXPECT_EQ(CatchwordLetters(), "Letters");
    EXPECT_EQ(AnagramLetters(), "");
}

TEST_F(WordGameTest, InnerTabsStartTheirGamesAndLeaveTheMainPageAtGames)
{
    Build();
    ShowFrame();
    const std::string before = CourseText();

    const wxString next = frame->GetHints()[0];
    ASSERT_TRUE(TabClick::Click(Notebook(), GamesPage));
    // Activated once (one hint further): the game's focus move waits until the page is shown.
    EXPECT_EQ(HintText(), next);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(wxWindow::FindFocus(), In<wxTextCtrl>(Hangman, "ID_TEXTCTRL1"));
    MissInHangman();

    const wxString hint = HintText();
    ASSERT_TRUE(ClickTab(Games(), Anagrams));
    EXPECT_NE(AnagramLetters(), "");
    ASSERT_TRUE(ClickTab(Games(), Catchword));
    EXPECT_NE(CatchwordLetters(), "Letters");
    AnswerInCatchword();
    const wxString anagram = AnagramLetters();
    for (GameTab tab : {Match, Acrostics, Anagrams}) {
        ASSERT_TRUE(ClickTab(Games(), tab));
        EXPECT_EQ(Notebook()->GetSelection(), GamesPage);
    }
    // Each tab started its own game only; the main window activated nothing.
    EXPECT_EQ(HintText(), hint);
    EXPECT_EQ(HangmanMisses(), "z ");
    EXPECT_EQ(CatchwordAnswers()->GetCount(), 1u);
    // Clicking the current tab again starts nothing.
    const wxString shown = AnagramLetters();
    ASSERT_TRUE(ClickTab(Games(), Anagrams));
    EXPECT_EQ(AnagramLetters(), shown);
    ASSERT_TRUE(ClickTab(Games(), Hangman));
    EXPECT_EQ(HangmanMisses(), "");
    EXPECT_EQ(Notebook()->GetSelection(), GamesPage);
    EXPECT_EQ(HintText(), hint);

    // Coming back to the page restarts the game of the tab shown, not always Hangman.
    MissInHangman();
    ASSERT_TRUE(ClickTab(Games(), Catchword));
    AnswerInCatchword();
    ASSERT_TRUE(TabClick::Click(Notebook(), 8));
    ASSERT_TRUE(TabClick::Click(Notebook(), GamesPage));
    EXPECT_EQ(Games()->GetSelection(), Catchword);
    EXPECT_EQ(CatchwordAnswers()->GetCount(), 0u);
    EXPECT_EQ(HangmanMisses(), "z ");

    EXPECT_EQ(CourseText(), before);
}

// Ctrl+PageDown and Ctrl+PageUp into the Games page bring back the game last
// shown and start it anew, as a click on the page's tab does.
TEST_F(WordGameTest, TheKeysComeBackToTheGameLastShownAndRestartIt)
{
    Build();
    ShowFrame();
    ASSERT_TRUE(TabClick::Click(Notebook(), GamesPage));
    ASSERT_TRUE(ClickTab(Games(), Catchword));
    AnswerInCatchword();
    const struct
    {
        int from;
        int key;
    } ways[] = {{GamesPage - 1, WXK_PAGEDOWN}, {GamesPage + 1, WXK_PAGEUP}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.from);
        ASSERT_TRUE(TabClick::Click(Notebook(), static_cast<size_t>(way.from)));
        SimulatedInput::MoveTo(SimulatedInput::CentreOf(frame));
        wxUIActionSimulator().Char(way.key, wxMOD_CONTROL);
        ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return Notebook()->GetSelection() == GamesPage; }, 2000));
        SimulatedInput::Settle(100);
        EXPECT_EQ(Games()->GetSelection(), Catchword);
        EXPECT_EQ(CatchwordAnswers()->GetCount(), 0u);
        AnswerInCatchword();
    }
}

TEST_F(WordGameTest, RefreshRestartsTheGameOfTheCurrentTab)
{
    Build();
    ShowFrame();
    ASSERT_TRUE(TabClick::Click(Notebook(), GamesPage));
    MissInHangman();
    ASSERT_TRUE(ClickTab(Games(), Catchword));
    AnswerInCatchword();
    const wxString next = frame->GetHints()[0];
    frame->RefreshCurrentPage();
    EXPECT_EQ(HintText(), next);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(CatchwordAnswers()->GetCount(), 0u);
    EXPECT_NE(CatchwordLetters(), "Letters");
    EXPECT_EQ(HangmanMisses(), "z ");
    EXPECT_EQ(Notebook()->GetSelection(), GamesPage);
    EXPECT_EQ(Games()->GetSelection(), Catchword);
}

TEST_F(WordGameTest, AfterTheBiggestBoardEveryGameKeepsToTheWindow)
{
    // Enough entries for "5x10", and one key word that makes an 8-row acrostic.
    for (int i = 1; i <= 10; ++i) {
        int word = -1;
        theData->AddWord(ToUtf8(wxString::Format("w%d", i)), word);
        theData->AddNative(word, ToUtf8(wxString::Format("translation %d", i)));
    }
    int key = -1;
    theData->AddWord("aaaaaaaa", key);
    theData->AddNative(key, "key");
    for (size_t k = 1; k <= 8; ++k) {
        int word = -1;
        theData->AddWord(ToUtf8("a" + wxString('b', k) + "a"), word);
        theData->AddNative(word, ToUtf8(wxString::Format("row %d", static_cast<int>(k))));
    }
    Build();
    ShowFrame();
    ASSERT_TRUE(TabClick::Click(Notebook(), GamesPage));
    ASSERT_TRUE(ClickTab(Games(), Match));

    // "5x10" chosen by keys deals the board; "Next" deals another.
    auto* size = In<wxChoice>(Match, "ID_CHOICE1");
    FocusForKeys(size);
    wxUIActionSimulator simulator;
    ASSERT_TRUE(simulator.Select("5x10"));
    ASSERT_TRUE(WaitUntil([&] { return size->GetStringSelection() == "5x10"; }));
    Settle();
    SimulatedInput::Click(In<wxButton>(Match, "ID_BUTTON1"));
    size_t cards = 0;
    for (wxWindow* child : Game(Match)->GetChildren())
        cards += dynamic_cast<wxButton*>(child) && child->GetName() != "ID_BUTTON1" ? 1 : 0;
    ASSERT_EQ(cards, 50u);
    {
        SCOPED_TRACE("Match");
        ExpectInsideWindow(frame, Game(Match));
    }

    for (GameTab tab : {Hangman, Anagrams, Catchword, Acrostics, Match}) {
        SCOPED_TRACE(Games()->GetPageText(tab).utf8_string());
        ASSERT_TRUE(ClickTab(Games(), tab));
        Settle();
        if (tab == Catchword) {
            // The computer's answers fill their list; the buttons stay where they were.
            SimulatedInput::Click(In<wxButton>(Catchword, "ID_BUTTON1"));
            Settle();
        }
        ExpectInsideWindow(frame, Game(tab), "ID_SCROLLEDWINDOW1");
    }

    // The acrostic has its eight rows; the last is reached with the Tab key,
    // which goes from middle box to middle box, and scrolled into view.
    ASSERT_TRUE(ClickTab(Games(), Acrostics));
    Settle();
    wxWindow* rows = Game(Acrostics)->FindWindow("ID_SCROLLEDWINDOW1");
    ASSERT_NE(rows, nullptr);
    std::vector<wxTextCtrl*> middles;
    for (wxWindow* child : rows->GetChildren()) {
        auto* box = dynamic_cast<wxTextCtrl*>(child);
        if (box && box->IsEditable())
            middles.push_back(box);
    }
    ASSERT_EQ(middles.size(), 8u);
    SimulatedInput::Click(middles[0]);
    for (int step = 0; step < 7; ++step) {
        simulator.Char(WXK_TAB);
        Settle(30);
    }
    ASSERT_EQ(wxWindow::FindFocus(), middles[7]);
    const wxRect shown(rows->GetScreenPosition(), rows->GetClientSize());
    EXPECT_TRUE(shown.Contains(wxRect(middles[7]->GetScreenPosition(), middles[7]->GetSize())));
}
