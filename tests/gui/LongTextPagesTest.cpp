#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdint>

namespace {

const wxString Ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
constexpr size_t TwoMegabytes = 2u << 20;

// A CSV import makes such texts of a field of megabytes: a word with no
// space to wrap at, and a translation of many short words.
wxString Repeated(const wxString& piece)
{
    wxString text;
    text.reserve(TwoMegabytes + piece.length());
    while (text.length() < TwoMegabytes)
        text += piece;
    return text;
}

const wxString HugeWord = Repeated("abcdefghij");
const wxString HugeNative = Repeated("klmno pqrst ");

// The widest line of text in window's font.
int WidestLine(wxWindow* window, const wxString& text)
{
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    int widest = 0;
    wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens())
        widest = std::max(widest, dc.GetTextExtent(lines.GetNextToken()).GetWidth());
    return widest;
}

// What a place shows of a long course text: a beginning of the whole text
// (where a wrap turned spaces into line feeds, those read as spaces), ended
// by the ellipsis, and no wider than width.
void ExpectCut(wxWindow* window, const wxString& shown, const wxString& whole, int width)
{
    SCOPED_TRACE(window->GetName().utf8_string());
    ASSERT_TRUE(shown.EndsWith(Ellipsis)) << shown.Left(80).utf8_string();
    EXPECT_LT(shown.length(), 20000u);
    wxString beginning = shown.Left(shown.length() - 1);
    beginning.Replace("\n", " ");
    EXPECT_GT(beginning.length(), 3u);
    EXPECT_TRUE(whole.StartsWith(beginning)) << beginning.Left(80).utf8_string();
    EXPECT_LE(WidestLine(window, shown), width);
}

class LongTextPages : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        AddEntry(HugeWord, HugeNative);
        AddEntry("eins", "n-eins");
        // Known, so only offered as wrong answers.
        for (const char* word : {"zwei", "drei"})
            theData->SetNativeToLearn(AddEntry(word, wxString("n-") + word), false);
        Build();
        ShowWindow();
    }

    int AddEntry(const wxString& word, const wxString& native)
    {
        int wordId = -1;
        int nativeId = -1;
        EXPECT_TRUE(theData->AddWord(ToUtf8(word), wordId));
        EXPECT_TRUE(theData->AddNative(wordId, ToUtf8(native), nativeId));
        return nativeId;
    }

    void ShowPage(size_t index) { ASSERT_TRUE(TabClick::Click(Notebook(), index)); }

    template <typename T> T* OnPage(int index, const char* name)
    {
        return dynamic_cast<T*>(Notebook()->GetPage(static_cast<size_t>(index))->FindWindow(name));
    }

    // Clicks button until shows() holds, at most twice: two entries are to learn.
    void ClickUntil(wxWindow* button, const std::function<bool()>& shows)
    {
        for (int i = 0; i < 2 && !shows(); ++i) {
            SimulatedInput::Click(button);
            SimulatedInput::Settle(100);
        }
        ASSERT_TRUE(shows());
    }

    void ExpectBoxCut(wxTextCtrl* box, const wxString& whole)
    {
        ASSERT_NE(box, nullptr);
        ExpectCut(box, box->GetValue(), whole, box->GetClientSize().GetWidth());
    }

    static bool IsCut(const wxString& text) { return text.Contains(Ellipsis); }
};

} // namespace

TEST_F(LongTextPages, LearnAndCardsShowTheWordAndTranslationCut)
{
    ShowPage(1);
    auto* word = OnPage<wxButton>(1, "ID_BUTTON4");
    auto* next = OnPage<wxButton>(1, "ID_BUTTON2");
    ASSERT_NE(word, nullptr);
    ClickUntil(next, [&] { return word->GetLabelText() == "eins\n\nn-eins"; });
    ClickUntil(next, [&] { return IsCut(word->GetLabelText()); });
    const wxString label = word->GetLabelText();
    const int halves = label.Find("\n\n");
    ASSERT_NE(halves, wxNOT_FOUND);
    // The button's own padding: WrapTextToWidth gives each line its width less 10 pixels.
    const int width = word->GetSize().GetWidth() - 10;
    ExpectCut(word, label.Left(static_cast<size_t>(halves)), HugeWord, width);
    ExpectCut(word, label.Mid(static_cast<size_t>(halves) + 2), HugeNative, width);
    EXPECT_LE(label.Freq('\n') * word->GetCharHeight(), word->GetSize().GetHeight());

    ShowPage(2);
    auto* card = OnPage<wxButton>(2, "ID_BUTTON1");
    ASSERT_NE(card, nullptr);
    ClickUntil(OnPage<wxButton>(2, "ID_BUTTON4"), [&] { return IsCut(card->GetLabelText()); });
    ExpectCut(card, card->GetLabelText(), HugeWord, card->GetSize().GetWidth() - 10);
    SimulatedInput::Click(OnPage<wxButton>(2, "ID_BUTTON3")); // "&Opposite"
    ExpectCut(card, card->GetLabelText(), HugeNative, card->GetSize().GetWidth() - 10);
    EXPECT_LE(card->GetLabelText().Freq('\n') * card->GetCharHeight(), card->GetSize().GetHeight());
}

// Both multiple-choice pages: the question, its row among the choices, the
// answer and the previous boxes show the texts cut; the right row, told by
// its id, books a right answer.
TEST_F(LongTextPages, MultipleChoiceShowsTheTextsCutAndBooksTheRightRow)
{
    const struct
    {
        int page;
        const wxString& question;
        const wxString& answer;
    } cases[] = {{3, HugeWord, HugeNative}, {4, HugeNative, HugeWord}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ShowPage(static_cast<size_t>(c.page));
        auto* question = OnPage<wxTextCtrl>(c.page, "ID_TEXTCTRL2");
        auto* choices = OnPage<wxListBox>(c.page, "ID_LISTBOX2");
        ASSERT_NE(choices, nullptr);
        ClickUntil(OnPage<wxButton>(c.page, "ID_BUTTON5"), [&] { return IsCut(question->GetValue()); });
        ExpectBoxCut(question, c.question);
        // A short text beside them shows whole.
        const wxString previous = OnPage<wxTextCtrl>(c.page, "ID_TEXTCTRL3")->GetValue();
        EXPECT_TRUE(previous.empty() || previous == (c.page == 3 ? "eins" : "n-eins")) << previous.utf8_string();
        int row = wxNOT_FOUND;
        for (unsigned int i = 0; i < choices->GetCount(); ++i) {
            if (choices->GetString(i).EndsWith(Ellipsis))
                row = static_cast<int>(i);
        }
        ASSERT_NE(row, wxNOT_FOUND);
        ExpectCut(choices, choices->GetString(static_cast<unsigned int>(row)), c.answer,
                  choices->GetClientSize().GetWidth());
        const wxRect rect = choices->GetScreenRect();
        const int rowHeight = rect.height / 8;
        SimulatedInput::ClickAt(wxPoint(rect.x + rect.width / 2, rect.y + row * rowHeight + rowHeight / 2));
        ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return choices->GetSelection() == row; }));
        auto* answer = OnPage<wxTextCtrl>(c.page, "ID_TEXTCTRL1");
        ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return !answer->GetValue().empty(); }));
        EXPECT_EQ(answer->GetForegroundColour(), wxColour(0, 136, 0));
        ExpectBoxCut(answer, c.page == 3 ? HugeWord : HugeNative);
        // "&Answer" finds the right row by its id.
        SimulatedInput::Click(OnPage<wxButton>(c.page, "ID_BUTTON6"));
        EXPECT_EQ(choices->GetSelection(), row);
    }
    NativeEntry entry;
    ASSERT_TRUE(theData->GetNative(1, entry));
    EXPECT_EQ(entry.right, 2);
    EXPECT_EQ(entry.wrong, 0);
}

TEST_F(LongTextPages, SpellingChecksTheWholeWordAndShowsTheTranslationCut)
{
    ShowPage(5);
    auto* native = OnPage<wxTextCtrl>(5, "ID_TEXTCTRL3");
    ASSERT_NE(native, nullptr);
    ClickUntil(OnPage<wxButton>(5, "ID_BUTTON5"), [&] { return IsCut(native->GetValue()); });
    ExpectBoxCut(native, HugeNative);
    auto* answer = OnPage<wxTextCtrl>(5, "ID_TEXTCTRL1");
    SimulatedInput::Type(answer, "abcx");
    // The wrong letter goes again; a space asks for the next one of the whole word.
    EXPECT_EQ(answer->GetValue(), "abc");
    wxUIActionSimulator simulator;
    simulator.Char(' ');
    SimulatedInput::Settle(50);
    EXPECT_EQ(answer->GetValue(), "abcd");
}

TEST_F(LongTextPages, HangmanPlaysTheWholeWordAndShowsItsLineCut)
{
    ShowPage(6);
    wxWindow* hangman = GamesNotebook()->GetPage(0);
    auto* line = dynamic_cast<wxStaticText*>(hangman->FindWindow("ID_STATICTEXT5"));
    ASSERT_NE(line, nullptr);
    ClickUntil(hangman->FindWindow("ID_BUTTON1"), [&] { return IsCut(line->GetLabelText()); });
    const int width = hangman->GetClientSize().GetWidth();
    wxString hidden;
    for (int i = 0; i < 50; ++i)
        hidden += "_ ";
    EXPECT_TRUE(line->GetLabelText().StartsWith(hidden));
    EXPECT_TRUE(line->GetLabelText().EndsWith(Ellipsis));
    EXPECT_LE(WidestLine(line, line->GetLabelText()), width);
    SimulatedInput::Type(hangman->FindWindow("ID_TEXTCTRL1"), "b");
    EXPECT_TRUE(line->GetLabelText().StartsWith("_ b _ _ _ _ _ _ _ _ _ b _ "));
    EXPECT_TRUE(line->GetLabelText().EndsWith(Ellipsis));
    // The natives line, wrapped to the page, shows the translation cut too.
    SimulatedInput::Click(hangman->FindWindow("ID_CHECKBOX1"));
    auto* natives = dynamic_cast<wxStaticText*>(hangman->FindWindow("ID_STATICTEXT6"));
    ASSERT_NE(natives, nullptr);
    ExpectCut(natives, natives->GetLabelText(), HugeNative, natives->GetSize().GetWidth());
    EXPECT_LT(natives->GetSize().GetHeight(), hangman->GetClientSize().GetHeight() / 2);
}

// The Dictionary page shows the word's translation and expression rows cut
// to their lists, and a spelling too long for its box cut in a box that
// takes no edit, so that no edit can cut the course's text.
TEST_F(LongTextPages, TheDictionaryPageShowsItsTextsCut)
{
    const int word = theData->FindWord(ToUtf8(HugeWord));
    ASSERT_NE(word, -1);
    theData->SetSpelling(word, ToUtf8(HugeWord));
    theData->AddExpression(word, ToUtf8(HugeNative), "its translation");
    ShowPage(8);
    SimulatedInput::Settle(100);
    auto* translations = OnPage<wxListBox>(8, "ID_LISTBOX2");
    auto* expressions = OnPage<wxListBox>(8, "ID_LISTBOX3");
    auto* spelling = OnPage<wxTextCtrl>(8, "ID_TEXTCTRL2");
    ASSERT_TRUE(translations && expressions && spelling);
    ASSERT_EQ(translations->GetCount(), 1u);
    ExpectCut(translations, translations->GetString(0), HugeNative, translations->GetClientSize().GetWidth());
    ASSERT_EQ(expressions->GetCount(), 1u);
    ExpectCut(expressions, expressions->GetString(0), HugeNative, expressions->GetClientSize().GetWidth());
    EXPECT_TRUE(spelling->GetValue().EndsWith(Ellipsis));
    EXPECT_TRUE(HugeWord.StartsWith(spelling->GetValue().Left(spelling->GetValue().length() - 1)));
    EXPECT_FALSE(spelling->IsEditable());
    ForeignWord stored;
    ASSERT_TRUE(theData->GetWord(word, stored));
    EXPECT_TRUE(stored.spelling == ToUtf8(HugeWord));
}
