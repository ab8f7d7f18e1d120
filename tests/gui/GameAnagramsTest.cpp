#include "games/GameAnagrams.h"
#include "games/wxBoxPanel.h"
#include "tests/gui/GamePanelFixture.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>

#include <vector>

using namespace SimulatedInput;

namespace {

class GameAnagramsTest : public GamePanelFixture<GameAnagrams>
{
protected:
    // The boxes of a row, left to right: the answer row lies above the letter row.
    std::vector<wxBoxPanel*> Row(bool answers)
    {
        std::vector<wxBoxPanel*> boxes;
        for (wxWindow* child : game->GetChildren()) {
            if (auto* box = dynamic_cast<wxBoxPanel*>(child))
                boxes.push_back(box);
        }
        if (boxes.empty())
            return boxes;
        int top = boxes[0]->GetPosition().y;
        for (wxBoxPanel* box : boxes)
            top = answers ? std::min(top, box->GetPosition().y) : std::max(top, box->GetPosition().y);
        std::vector<wxBoxPanel*> row;
        for (wxBoxPanel* box : boxes) {
            if (box->GetPosition().y == top)
                row.push_back(box);
        }
        std::sort(row.begin(), row.end(),
                  [](wxBoxPanel* a, wxBoxPanel* b) { return a->GetPosition().x < b->GetPosition().x; });
        return row;
    }
    std::vector<wxBoxPanel*> Answers() { return Row(true); }
    std::vector<wxBoxPanel*> Letters() { return Row(false); }
    static wxString Labels(const std::vector<wxBoxPanel*>& row)
    {
        wxString text;
        for (wxBoxPanel* box : row)
            text << (box->GetLabel().empty() ? wxString(".") : box->GetLabel());
        return text;
    }
    static std::vector<BoxFill> Fills(const std::vector<wxBoxPanel*>& row)
    {
        std::vector<BoxFill> fills;
        for (wxBoxPanel* box : row)
            fills.push_back(box->GetFill());
        return fills;
    }
    wxString NativesText() { return Find<wxStaticText>("ID_STATICTEXT4")->GetLabelText(); }
    // Moves the letter box at index into the answer, as the learner does.
    void Move(size_t letter) { DoubleClick(Letters()[letter]); }
};

using F = BoxFill;

} // namespace

TEST_F(GameAnagramsTest, BuildsTheWordFromItsSortedLetters)
{
    Learn("Bab", {"B & b"});
    Show().Start();
    ASSERT_EQ(Letters().size(), 3u);
    EXPECT_EQ(Labels(Letters()), "Bab");
    EXPECT_EQ(Labels(Answers()), "...");
    EXPECT_EQ(Fills(Letters()), (std::vector<F>{F::Free, F::Free, F::Free}));

    // A click selects a free letter; a double click moves it to the leftmost empty place.
    Click(Letters()[1]);
    EXPECT_EQ(Fills(Letters()), (std::vector<F>{F::Free, F::Selected, F::Free}));
    Move(1);
    EXPECT_EQ(Labels(Answers()), "a..");
    EXPECT_EQ(Fills(Letters()), (std::vector<F>{F::Free, F::Linked, F::Free}));
    EXPECT_EQ(Fills(Answers()), (std::vector<F>{F::Linked, F::Free, F::Free}));
    // A used letter cannot be selected or moved again.
    Click(Letters()[0]);
    Click(Letters()[1]);
    EXPECT_EQ(Fills(Letters()), (std::vector<F>{F::Selected, F::Linked, F::Free}));
    Move(1);
    EXPECT_EQ(Labels(Answers()), "a..");

    Move(0);
    Move(2);
    // Complete and wrong: marked by position, no translations.
    EXPECT_EQ(Labels(Answers()), "aBb");
    EXPECT_EQ(Fills(Answers()), (std::vector<F>{F::Wrong, F::Wrong, F::Right}));
    EXPECT_EQ(NativesText(), "");

    // Clearing a place sends its letter back and leaves no current place.
    DoubleClick(Answers()[0]);
    EXPECT_EQ(Labels(Answers()), ".Bb");
    EXPECT_EQ(Fills(Letters())[1], F::Free);
    EXPECT_EQ(Fills(Answers()), (std::vector<F>{F::Free, F::Wrong, F::Right}));

    // A chosen place that holds a letter takes the new one and returns the old.
    Click(Answers()[1]);
    EXPECT_EQ(Answers()[1]->GetFill(), F::Selected);
    Move(1);
    EXPECT_EQ(Labels(Answers()), ".ab");
    EXPECT_EQ(Fills(Letters()), (std::vector<F>{F::Free, F::Linked, F::Linked}));
    Move(0);
    EXPECT_EQ(Labels(Answers()), "Bab");
    EXPECT_EQ(Fills(Answers()), (std::vector<F>{F::Right, F::Right, F::Right}));
    EXPECT_EQ(NativesText(), "B & b");

    // "Answer" shows the word; "Next" goes round the order to its first word again.
    Click(Find<wxButton>("ID_BUTTON1"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Bab");
    EXPECT_EQ(ui.messages[0].caption, "Answer");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Information));
    Click(Find<wxButton>("ID_BUTTON3"));
    EXPECT_EQ(Labels(Answers()), "...");
    EXPECT_EQ(NativesText(), "");
    Click(Find<wxButton>("ID_BUTTON2"));
    EXPECT_EQ(NativesText(), "B & b");
}

TEST_F(GameAnagramsTest, EmptyCourseLeavesTheBoardEmpty)
{
    Word("no translation");
    Show().Start();
    EXPECT_TRUE(Letters().empty());
    Click(Find<wxButton>("ID_BUTTON2"));
    Click(Find<wxButton>("ID_BUTTON3"));
    EXPECT_EQ(NativesText(), "");
    EXPECT_TRUE(Letters().empty());
}

TEST_F(GameAnagramsTest, ALongWordNarrowsItsBoxesToTheGame)
{
    const wxString word = "abcdefghijklmnopqrstuvwxyzabcd";
    Learn(word);
    Show().Start();
    ASSERT_EQ(Letters().size(), word.length());
    ASSERT_EQ(Answers().size(), word.length());
    const wxRect room(wxPoint(0, 0), game->GetClientSize());
    for (bool answers : {true, false}) {
        for (wxBoxPanel* box : Row(answers)) {
            EXPECT_TRUE(room.Contains(box->GetRect())) << box->GetLabel() << " " << box->GetRect().GetRight();
            EXPECT_GE(box->GetSize().x, 12);
        }
    }
    // The narrow boxes play as the others do.
    Click(Letters()[29]);
    Move(29);
    EXPECT_EQ(Labels(Answers()), "z" + wxString('.', 29));

    // A wide window gives them their full size again.
    frame->SetSize(wxSize(1280, 600));
    Settle();
    EXPECT_EQ(Letters()[0]->GetSize(), wxSize(30, 30));
    EXPECT_EQ(Answers()[0]->GetLabel(), "z");
}

namespace {

// Draws the box into a bitmap and reads a pixel of it.
wxColour PixelOf(wxBoxPanel& box, int x, int y)
{
    wxBitmap bitmap(box.GetClientSize());
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLUE_BRUSH);
    dc.Clear();
    box.Draw(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool HasDarkPixel(wxBoxPanel& box)
{
    wxBitmap bitmap(box.GetClientSize());
    wxMemoryDC dc(bitmap);
    box.Draw(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 6; y < image.GetHeight() - 6; ++y) {
        for (int x = 6; x < image.GetWidth() - 6; ++x) {
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 200)
                return true;
        }
    }
    return false;
}

} // namespace

TEST_F(GameAnagramsTest, LetterBoxColoursFollowItsState)
{
    Show();
    auto* box = new wxBoxPanel(game, 3, wxSize(30, 30), "W");
    Settle();
    EXPECT_EQ(box->GetIndex(), 3);
    EXPECT_EQ(box->GetLabel(), "W");
    EXPECT_EQ(box->GetName(), wxPanelNameStr); // the window's own title is not the label
    // The corner is the frame, a point near the edge the field.
    EXPECT_EQ(PixelOf(*box, 0, 0), *wxBLACK);
    EXPECT_TRUE(HasDarkPixel(*box)); // the label, drawn without any SetLabel

    // The field shows the first state that holds: selected, right, wrong,
    // linked, free; a link clears the marks and the selection.
    enum Step { Select, Unselect, Right, NotRight, Wrong, Link, Reset };
    const wxColour wheat(216, 216, 191), white(255, 255, 255), green(0, 187, 0), red(255, 0, 0),
        coral(255, 127, 0);
    const struct
    {
        std::vector<Step> steps;
        wxColour field;
    } cases[] = {
        {{}, wheat},
        {{Select}, white},
        {{Right}, green},
        {{Wrong}, red},
        {{Link}, coral},
        {{Select, Right}, white},
        {{Link, Right, Select}, white},
        {{Link, Right}, green},
        {{Link, Wrong}, red},
        {{Right, Wrong}, red},   // the later mark takes the place of the other
        {{Wrong, Right}, green},
        {{Wrong, NotRight}, wheat}, // taking either mark back clears both
        {{Select, Wrong, Link}, coral},
        {{Link, Right, Select, Unselect}, green},
        {{Link, Right, Select, Reset}, wheat},
    };
    for (const auto& c : cases) {
        box->Reset();
        std::string trace;
        for (Step step : c.steps) {
            trace += "0123456"[step];
            switch (step) {
            case Select: box->SetSelected(true); break;
            case Unselect: box->SetSelected(false); break;
            case Right: box->SetRight(true); break;
            case NotRight: box->SetRight(false); break;
            case Wrong: box->SetWrong(true); break;
            case Link: box->SetLink(0); break;
            case Reset: box->Reset(); break;
            }
        }
        EXPECT_EQ(PixelOf(*box, 4, 15), c.field) << "steps " << trace;
    }
    box->Reset();
    EXPECT_EQ(box->GetLink(), -1);
    EXPECT_FALSE(box->IsSelected());
    EXPECT_EQ(box->GetLabel(), "W");
    box->ClearLabel();
    EXPECT_FALSE(HasDarkPixel(*box));
}

namespace {

// Whether the box draws the focus's dotted frame: black points along its
// left side, inside the thick frame, where a box has only its field.
bool ShowsFocus(wxBoxPanel& box)
{
    wxBitmap bitmap(box.GetClientSize());
    wxMemoryDC dc(bitmap);
    box.Draw(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 6; y < image.GetHeight() - 6; ++y) {
        if (image.GetRed(4, y) + image.GetGreen(4, y) + image.GetBlue(4, y) < 100)
            return true;
    }
    return false;
}

} // namespace

// The keys alone: a typed character takes the next such letter, Backspace
// puts the last one back, Return checks; Tab reaches the buttons, where
// Return and Space press them.
TEST_F(GameAnagramsTest, PlaysByTheKeys)
{
    Learn("Bab", {"B & b"});
    Show().Start();
    MoveTo(CentreOf(frame));
    // The answer row has the focus, as one stop of the Tab key, and shows it.
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == Answers()[0]; }, 1000));
    EXPECT_TRUE(ShowsFocus(*Answers()[0]));
    EXPECT_FALSE(ShowsFocus(*Answers()[1]));
    wxUIActionSimulator keys;
    const struct
    {
        const char* typed;
        const char* answer;
        std::vector<F> marks;
    } steps[] = {
        {"b", "b..", {F::Linked, F::Free, F::Free}},
        {"a", "ba.", {F::Linked, F::Linked, F::Free}},
        {"\b", "b..", {F::Linked, F::Free, F::Free}},
        {"x", "b..", {F::Linked, F::Free, F::Free}}, // no such letter
        // The small b is used: its capital is taken.
        {"ab", "baB", {F::Wrong, F::Right, F::Wrong}},
        {"\b\b\b", "...", {F::Free, F::Free, F::Free}},
        {"\b", "...", {F::Free, F::Free, F::Free}},
        {"Bab", "Bab", {F::Right, F::Right, F::Right}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        for (const char* c = step.typed; *c; ++c) {
            if (*c == '\b')
                keys.Char(WXK_BACK);
            else
                keys.Char(*c, *c >= 'A' && *c <= 'Z' ? wxMOD_SHIFT : wxMOD_NONE);
            Settle(40);
        }
        EXPECT_EQ(Labels(Answers()), step.answer);
        EXPECT_EQ(Fills(Answers()), step.marks);
    }
    EXPECT_EQ(NativesText(), "B & b");
    EXPECT_EQ(Fills(Letters()), (std::vector<F>{F::Linked, F::Linked, F::Linked}));

    // Return checks the answer as it stands: a complete wrong one is marked.
    keys.Char(WXK_BACK);
    keys.Char(WXK_BACK);
    keys.Char('b');
    keys.Char('a');
    Settle(80);
    EXPECT_EQ(Labels(Answers()), "Bba");
    for (wxBoxPanel* box : Answers())
        box->SetWrong(false);
    keys.Char(WXK_RETURN);
    Settle(80);
    EXPECT_EQ(Fills(Answers()), (std::vector<F>{F::Right, F::Wrong, F::Wrong}));
    EXPECT_TRUE(ui.messages.empty());

    // Tab goes past the other boxes to the buttons.
    keys.Char(WXK_TAB);
    Settle(80);
    EXPECT_EQ(wxWindow::FindFocus(), Find<wxButton>("ID_BUTTON1"));
    EXPECT_FALSE(ShowsFocus(*Answers()[0]));
    // Return there presses "Answer"; a letter still goes to the board.
    keys.Char(WXK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return ui.messages.size() == 1u; }, 1000));
    keys.Char(WXK_BACK);
    Settle(80);
    EXPECT_EQ(Labels(Answers()), "Bb.");
    keys.Char(WXK_TAB);
    keys.Char(WXK_TAB);
    Settle(80);
    EXPECT_EQ(wxWindow::FindFocus(), Find<wxButton>("ID_BUTTON3"));
    // Space presses "Next": a new board, whose answer row takes the focus.
    keys.Char(' ');
    ASSERT_TRUE(WaitUntil([&] { return Labels(Answers()) == "..."; }, 1000));
    EXPECT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == Answers()[0]; }, 1000));
}

// Each button is as wide as its caption needs.
TEST_F(GameAnagramsTest, ButtonsShowTheirWholeCaptions)
{
    Learn("abcdefghijklmnopqrstuvwxyzabcd");
    Show().Start();
    Settle();
    for (const char* name : {"ID_BUTTON1", "ID_BUTTON2", "ID_BUTTON3"}) {
        auto* button = Find<wxButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << name;
        EXPECT_GE(button->GetSize().y, button->GetBestSize().y) << name;
    }
}
