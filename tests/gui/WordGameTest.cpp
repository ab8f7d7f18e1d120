#include "games/WordGame.h"
#include "games/wxBoxPanel.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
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
            theData->AddNative(word, wxString("n ") + text);
        }
    }

    void ShowFrame()
    {
        frame->SetSize(0, 0, 1000, 800);
        ASSERT_TRUE(ShowWindow(frame));
    }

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
        for (const wxString& word : {"cat", "cast", "coast", "crest", "dog", "door", "deer", "bird", "bark", "mouse",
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
    EXPECT_EQ(constructionSteps, (std::vector<wxString>{"WordProgress::UpdateStats", "CData::PauseTime"}));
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

    steps.clear();
    ASSERT_TRUE(ClickTab(Notebook(), GamesPage));
    // Once: the game's focus move waits until the page is shown.
    EXPECT_EQ(steps, (std::vector<wxString>{"WordLearn::StopAuto", "WordGame::Start", "CData::PauseTime", "ShowNextHint"}));
    EXPECT_EQ(wxWindow::FindFocus(), In<wxTextCtrl>(Hangman, "ID_TEXTCTRL1"));
    MissInHangman();

    steps.clear();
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
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(HangmanMisses(), "z ");
    EXPECT_EQ(CatchwordAnswers()->GetCount(), 1u);
    // Clicking the current tab again starts nothing.
    const wxString shown = AnagramLetters();
    ASSERT_TRUE(ClickTab(Games(), Anagrams));
    EXPECT_EQ(AnagramLetters(), shown);
    ASSERT_TRUE(ClickTab(Games(), Hangman));
    EXPECT_EQ(HangmanMisses(), "");
    EXPECT_EQ(Notebook()->GetSelection(), GamesPage);
    EXPECT_TRUE(steps.empty());

    // Coming back to the page restarts the game of the tab shown, not always Hangman.
    MissInHangman();
    ASSERT_TRUE(ClickTab(Games(), Catchword));
    AnswerInCatchword();
    ASSERT_TRUE(ClickTab(Notebook(), 8));
    ASSERT_TRUE(ClickTab(Notebook(), GamesPage));
    EXPECT_EQ(Games()->GetSelection(), Catchword);
    EXPECT_EQ(CatchwordAnswers()->GetCount(), 0u);
    EXPECT_EQ(HangmanMisses(), "z ");

    EXPECT_EQ(CourseText(), before);
}

TEST_F(WordGameTest, RefreshRestartsTheGameOfTheCurrentTab)
{
    Build();
    ShowFrame();
    ASSERT_TRUE(ClickTab(Notebook(), GamesPage));
    MissInHangman();
    ASSERT_TRUE(ClickTab(Games(), Catchword));
    AnswerInCatchword();
    steps.clear();
    frame->RefreshCurrentPage();
    EXPECT_EQ(steps, (std::vector<wxString>{"WordLearn::StopAuto", "WordGame::Start", "CData::PauseTime", "ShowNextHint"}));
    EXPECT_EQ(CatchwordAnswers()->GetCount(), 0u);
    EXPECT_NE(CatchwordLetters(), "Letters");
    EXPECT_EQ(HangmanMisses(), "z ");
    EXPECT_EQ(Notebook()->GetSelection(), GamesPage);
    EXPECT_EQ(Games()->GetSelection(), Catchword);
}
