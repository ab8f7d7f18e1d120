#include "games/GameAcrostics.h"
#include "tests/gui/GamePanelFixture.h"
#include "widgets/WrappingText.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>

using namespace SimulatedInput;

namespace {

// How far the text GTK lays out in a box runs past the room the box gives
// it; 0 or less when the whole text shows.
int TextOverflow(wxTextCtrl* box)
{
    GtkWidget* widget = box->GetHandle();
    if (!GTK_IS_ENTRY(widget))
        return 1000000;
    GdkRectangle room;
    gtk_entry_get_text_area(GTK_ENTRY(widget), &room);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(gtk_entry_get_layout(GTK_ENTRY(widget)), &width, &height);
    return width - room.width;
}

const wxColour Green(0, 136, 0);
const wxColour Red(255, 0, 0);
const wxColour Black(0, 0, 0);

class GameAcrosticsTest : public GamePanelFixture<GameAcrostics>
{
protected:
    // The grid's controls in creation order: the header's four texts, then
    // per row its first letter, middle box, last letter and translations.
    std::vector<wxWindow*> GridCells()
    {
        std::vector<wxWindow*> cells;
        for (wxWindow* child : RowsArea()->GetChildren())
            cells.push_back(child);
        return cells;
    }
    wxWindow* RowsArea() { return Find<wxWindow>("ID_SCROLLEDWINDOW1"); }
    // Whether the learner sees the whole of window inside the part of the
    // area that the screen shows.
    static bool Visible(wxWindow* window, wxWindow* area)
    {
        const wxRect shown(area->GetScreenPosition(), area->GetClientSize());
        return shown.Contains(wxRect(window->GetScreenPosition(), window->GetSize()));
    }
    size_t Rows() { return (GridCells().size() - 4) / 4; }
    wxString Cell(size_t row, size_t column)
    {
        wxWindow* cell = GridCells()[4 * (row + 1) + column];
        if (auto* text = dynamic_cast<wxStaticText*>(cell))
            return text->GetLabelText();
        return dynamic_cast<wxTextCtrl*>(cell)->GetValue();
    }
    wxTextCtrl* Middle(size_t row) { return dynamic_cast<wxTextCtrl*>(GridCells()[4 * (row + 1) + 1]); }
    wxButton* AnswerButton() { return Find<wxButton>("ID_BUTTON1"); }
    wxButton* Next() { return Find<wxButton>("ID_BUTTON2"); }

    void Enter(size_t row, const char* text)
    {
        Middle(row)->ChangeValue(wxEmptyString);
        if (*text)
            Type(Middle(row), text);
        PressEnter(Middle(row));
    }
    wxColour Colour(size_t row) { return Middle(row)->GetForegroundColour(); }
};

} // namespace

TEST_F(GameAcrosticsTest, RowsTurnGreenOrRedOnEnter)
{
    Learn("tea", {"Tee"});
    Learn("tuba", {"Tuba", "horn"});
    Learn("else", {"sonst"});
    Learn("ant", {"Ameise"});
    Show();
    EXPECT_EQ(GridCells().size(), 0u); // nothing before the first start
    game->Start();
    EXPECT_EQ(ui.busyCalls, 1);
    EXPECT_EQ(ui.busyDepth, 0);
    const std::vector<wxWindow*> cells = GridCells();
    ASSERT_EQ(cells.size(), 16u);
    const char* header[] = {"First", "Middle", "Last", "Native"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(dynamic_cast<wxStaticText*>(cells[i])->GetLabelText(), header[i]);
    ASSERT_EQ(Rows(), 3u);
    const char* rows[][4] = {{"t", "", "a", "Tuba; horn"}, {"e", "", "e", "sonst"}, {"a", "", "t", "Ameise"}};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 4; ++column)
            EXPECT_EQ(Cell(row, column), rows[row][column]) << row << "," << column;
        EXPECT_TRUE(Middle(row)->IsEditable());
        EXPECT_FALSE(dynamic_cast<wxTextCtrl*>(cells[4 * (row + 1) + 3])->IsEditable());
    }

    Enter(0, "ub");
    EXPECT_EQ(Colour(0), Green);
    Enter(1, "ls ");
    EXPECT_EQ(Colour(1), Red); // not trimmed
    Enter(2, "N");
    EXPECT_EQ(Colour(2), Red);
    EXPECT_EQ(Colour(0), Green);
    // Typing in a checked box takes its colour away at once.
    Type(Middle(0), "x");
    EXPECT_EQ(Colour(0), Black);
    Enter(2, "n");
    EXPECT_EQ(Colour(2), Green);

    // "Answer" fills every middle and leaves the colours.
    Click(AnswerButton());
    EXPECT_EQ(Middle(0)->GetValue(), "ub");
    EXPECT_EQ(Middle(1)->GetValue(), "ls");
    EXPECT_EQ(Middle(2)->GetValue(), "n");
    EXPECT_EQ(Colour(0), Black);
    EXPECT_EQ(Colour(1), Red);
    EXPECT_EQ(Colour(2), Green);

    // "Next" searches again: the same puzzle on this course, with fresh boxes.
    Click(Next());
    EXPECT_EQ(ui.busyCalls, 2);
    ASSERT_EQ(Rows(), 3u);
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(Middle(row)->GetValue(), "");
        EXPECT_EQ(Colour(row), Black);
    }
}

TEST_F(GameAcrosticsTest, AnEmptyMiddleIsRightForATwoLetterWord)
{
    Learn("a");
    Learn("aa", {"zwei"});
    Show().Start();
    ASSERT_EQ(Rows(), 1u);
    EXPECT_EQ(Cell(0, 0), "a");
    EXPECT_EQ(Cell(0, 3), "zwei");
    Enter(0, "");
    EXPECT_EQ(Colour(0), Green);
}

// Without a puzzle the page says why, where the rows would be.
TEST_F(GameAcrosticsTest, WithoutAPuzzleTheNoticeSaysWhy)
{
    const struct
    {
        std::vector<const char*> words;
        const char* starts; // the notice's beginning
    } cases[] = {
        {{"ice cream", "well-known", "tea"}, "No puzzle can be built from the words to learn."},
        {{}, "There are no words to learn in the active groups"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        Restart();
        for (const char* word : c.words)
            Learn(word);
        Show().Start();
        auto* notice = Find<WrappingText>("ID_STATICTEXT2");
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(GridCells().empty());
        EXPECT_TRUE(notice->IsShown());
        EXPECT_TRUE(notice->GetText().StartsWith(c.starts)) << notice->GetText();
        // Shown in full between the buttons and the help.
        Settle();
        EXPECT_TRUE(Visible(notice, game));
        EXPECT_GT(notice->GetPosition().y, Next()->GetRect().GetBottom());
        Click(AnswerButton());
        EXPECT_TRUE(GridCells().empty());
        Click(Next());
        EXPECT_TRUE(GridCells().empty());
        EXPECT_TRUE(notice->GetText().StartsWith(c.starts));
        frame->Destroy();
        frame = nullptr;
    }
}

// The four headings stand apart, each over its own column.
TEST_F(GameAcrosticsTest, EachHeadingStandsOverItsColumn)
{
    Learn("tea", {"Tee"});
    Learn("tuba", {"Tuba", "horn"});
    Learn("else", {"sonst"});
    Learn("ant", {"Ameise"});
    Show().Start();
    Settle();
    ASSERT_EQ(Rows(), 3u);
    const std::vector<wxWindow*> cells = GridCells();
    int previousRight = -1;
    for (size_t column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        const wxRect heading = cells[column]->GetRect();
        // Apart from the heading before it.
        EXPECT_GE(heading.GetLeft(), previousRight + 5);
        previousRight = heading.GetRight();
        // Its column: the heading and the cells below it share their middle.
        for (size_t row = 0; row < 3; ++row) {
            const wxRect cell = cells[4 * (row + 1) + column]->GetRect();
            const int middle = heading.GetLeft() + heading.GetWidth() / 2;
            if (column == 1 || column == 3) {
                EXPECT_GE(middle, cell.GetLeft());
                EXPECT_LE(middle, cell.GetRight());
            }
            // The letters keep to their column: no further than the heading's room.
            if (column == 0) {
                EXPECT_LE(cell.GetRight(), cells[1]->GetRect().GetLeft());
            }
            if (column == 2) {
                EXPECT_GE(cell.GetLeft(), cells[1]->GetRect().GetRight());
            }
        }
    }
    EXPECT_FALSE(Find<WrappingText>("ID_STATICTEXT2")->IsShown());
}

// The answer shows each middle whole in its box: the boxes are as wide as
// the longest middle, up to half the page.
TEST_F(GameAcrosticsTest, TheMiddleBoxesHoldTheLongestMiddle)
{
    const struct
    {
        const char* key;
        std::vector<wxString> rows;
        bool whole;
    } cases[] = {
        // As a trial met them, in capitals.
        {"NE", {"NEGROMANCIEE", "ELAPHEBOLION"}, true},
        {"NE", {"NXE", "E" + wxString('W', 400) + "N"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.back().Left(20).utf8_string());
        Restart();
        Learn(c.key);
        for (const wxString& row : c.rows)
            Learn(row);
        Show().Start();
        Settle();
        ASSERT_EQ(Rows(), c.rows.size());
        Click(AnswerButton());
        Settle();
        for (size_t row = 0; row < Rows(); ++row) {
            wxTextCtrl* box = Middle(row);
            EXPECT_EQ(box->GetValue(), c.rows[row].Mid(1, c.rows[row].length() - 2));
            EXPECT_EQ(box->GetSize().x, Middle(0)->GetSize().x) << row;
            if (c.whole)
                EXPECT_LE(TextOverflow(box), 0) << row;
        }
        EXPECT_LE(Middle(0)->GetSize().x, game->GetClientSize().x / 2);
        // The clues still have room.
        EXPECT_GT(Middle(0)->GetParent()->GetClientSize().x, Middle(0)->GetRect().GetRight() + 50);
        frame->Destroy();
        frame = nullptr;
    }
}

// "Next" on a course that has one puzzle only says so; on a course with
// another it says nothing.
TEST_F(GameAcrosticsTest, NextSaysWhenThereIsNoOtherPuzzle)
{
    for (const char* word : {"tea", "tuba", "else", "ant", "house", "dog", "cat", "bird"})
        Learn(word);
    Show().Start();
    auto* notice = Find<WrappingText>("ID_STATICTEXT2");
    ASSERT_EQ(Rows(), 3u);
    EXPECT_FALSE(notice->IsShown());
    Type(Middle(0), "ub");
    Click(Next());
    ASSERT_EQ(Rows(), 3u);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->GetText(), "No other puzzle can be built from the words to learn.");
    EXPECT_EQ(Middle(0)->GetValue(), "");
    Settle();
    EXPECT_TRUE(Visible(notice, game));

    // "tuna" gives the t...a row another word: no notice, whatever the search finds.
    Learn("tuna");
    for (int press = 0; press < 6; ++press) {
        Click(Next());
        EXPECT_FALSE(notice->IsShown());
    }
}

// Tab goes from one box to type in to the next, past the clues.
TEST_F(GameAcrosticsTest, TabGoesFromMiddleToMiddle)
{
    Learn("tea", {"Tee"});
    Learn("tuba", {"Tuba", "horn"});
    Learn("else", {"sonst"});
    Learn("ant", {"Ameise"});
    Show().Start();
    MoveTo(CentreOf(frame));
    // The first row's box has the focus to begin with.
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == Middle(0); }, 1000));
    wxUIActionSimulator keys;
    for (size_t row = 1; row < 3; ++row) {
        keys.Char(WXK_TAB);
        Settle(60);
        EXPECT_EQ(wxWindow::FindFocus(), Middle(row)) << row;
    }
    keys.Char(WXK_TAB, wxMOD_SHIFT);
    Settle(60);
    EXPECT_EQ(wxWindow::FindFocus(), Middle(1));
    // Typed and checked by the keys alone.
    keys.Text("ls");
    keys.Char(WXK_RETURN);
    Settle(60);
    EXPECT_EQ(Colour(1), Green);
    // The clues are still there to be read and selected with the mouse.
    auto* clue = dynamic_cast<wxTextCtrl*>(GridCells()[4 * 2 + 3]);
    ASSERT_NE(clue, nullptr);
    EXPECT_EQ(clue->GetValue(), "sonst");
    EXPECT_TRUE(clue->IsEnabled());
}

TEST_F(GameAcrosticsTest, LettersOfTheCourseShowAsTyped)
{
    for (const char* text : {"a&a", "aba", "aca", "&"})
        Learn(text);
    Show().Start();
    ASSERT_EQ(Rows(), 3u);
    EXPECT_EQ(Cell(1, 0), "&");
    EXPECT_EQ(Cell(1, 2), "&");
    EXPECT_EQ(dynamic_cast<wxStaticText*>(GridCells()[8])->GetLabel(), "&&");
    Enter(1, "");
    EXPECT_EQ(Colour(1), Green);
}

TEST_F(GameAcrosticsTest, EachRowOfALongKeyAnswersForItselfOnly)
{
    // One key of 120 a's fits, with the words a b...b a as its rows.
    Learn(wxString('a', 120));
    for (int k = 1; k <= 130; ++k)
        Learn("a" + wxString('b', static_cast<size_t>(k)) + "a");
    Show().Start();
    ASSERT_EQ(Rows(), 120u);
    // The rows scroll between the buttons and the help, which stay in view.
    Settle();
    for (const char* control : {"ID_BUTTON1", "ID_BUTTON2", "ID_STATICLINE1", "ID_STATICTEXT1", "ID_SCROLLEDWINDOW1"})
        EXPECT_TRUE(Visible(Find<wxWindow>(control), game)) << control;
    EXPECT_TRUE(Visible(Middle(0), RowsArea()));
    EXPECT_FALSE(Visible(Middle(110), RowsArea()));
    Click(AnswerButton());
    // Row 110 and row 5 checked; nothing else changes colour. A box that
    // takes the focus is scrolled into view.
    const wxString right110 = Middle(110)->GetValue();
    Middle(110)->ChangeValue(wxEmptyString);
    Middle(110)->SetFocus();
    Settle();
    EXPECT_TRUE(Visible(Middle(110), RowsArea()));
    Enter(110, right110.utf8_str());
    Middle(5)->SetFocus();
    Settle();
    PressEnter(Middle(5));
    for (size_t row = 0; row < 120; ++row)
        EXPECT_EQ(Colour(row), row == 110 || row == 5 ? Green : Black) << row;
}

TEST_F(GameAcrosticsTest, NothingHappensOnceTheCourseIsGone)
{
    Learn("tea");
    Learn("tuba");
    Learn("else");
    Learn("ant");
    Show().Start();
    theData = nullptr;
    Enter(0, "ub");
    Click(AnswerButton());
    Click(Next());
    game->Start();
    theData = data.get();
    EXPECT_EQ(Colour(0), Black);
    EXPECT_EQ(Middle(1)->GetValue(), "");
    EXPECT_EQ(ui.busyCalls, 1);
}
