#include "widgets/WrapTextToWidth.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/arrstr.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WrapTextToWidthTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(800, 400));
        // A frame sizes its only child to fill it; the panel takes that role.
        auto* panel = new wxPanel(frame);
        button = new wxButton(panel, wxID_ANY, "x", wxDefaultPosition, wxSize(300, 100));
        button->SetFont(wxFontInfo(22).Family(wxFONTFAMILY_SWISS).Bold());
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    int Width(const wxString& line)
    {
        wxClientDC dc(button);
        dc.SetFont(button->GetFont());
        return dc.GetTextExtent(line).GetWidth();
    }

    wxFrame* frame = nullptr;
    wxButton* button = nullptr;
};

} // namespace

// The button's width less 5 pixels on either side is the room for a line.
TEST_F(WrapTextToWidthTest, ALineWiderThanTheButtonIsCutIntoEvenLinesThatFit)
{
    const wxString line = "eins zwei drei vier fuenf sechs sieben acht neun zehn elf zwoelf dreizehn vierzehn";
    const int width = Width(line);
    const int longestWord = Width("vierzehn ");
    struct Case
    {
        const char* what;
        int buttonWidth;
        size_t lines;
    };
    const Case cases[] = {
        {"room to spare", width + 100, 1},
        {"fits within its margins", width + 11, 1},
        {"reaches into a margin", width + 10, 2},
        {"a tenth more than the room", width * 10 / 11 + 10, 2},
        {"twice the room and a tenth", width * 10 / 21 + 10, 3},
        {"three times the room and a tenth", width * 10 / 31 + 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button->SetSize(c.buttonWidth, 100);
        wxString text = line;
        WrapTextToWidth(text, button);
        const wxArrayString lines = wxSplit(text, '\n', '\0');
        EXPECT_EQ(lines.size(), c.lines) << text;
        wxString joined = text;
        joined.Replace("\n", " ");
        EXPECT_EQ(joined, line) << "only spaces become line breaks";
        if (lines.size() < 2)
            continue;
        int narrowest = width;
        int widest = 0;
        for (const wxString& piece : lines) {
            narrowest = std::min(narrowest, Width(piece));
            widest = std::max(widest, Width(piece));
        }
        EXPECT_LE(widest, c.buttonWidth - 10) << text;
        EXPECT_LE(widest - narrowest, 2 * longestWord) << "even lines: " << text;
    }
}

TEST_F(WrapTextToWidthTest, TheWindowsFontAndLinesDecide)
{
    const wxString line = "one two three four five six seven eight nine ten eleven twelve";
    button->SetSize(Width(line) * 10 / 21 + 10, 100);
    wxString text = line;
    WrapTextToWidth(text, button);
    EXPECT_EQ(text.Freq('\n'), 2u) << text;

    // Each line of the text is wrapped alone; empty lines go.
    text = line + "\n\nshort";
    WrapTextToWidth(text, button);
    EXPECT_EQ(text.Freq('\n'), 3u) << text;
    EXPECT_TRUE(text.EndsWith("\nshort")) << text;

    // In a smaller font the same line needs fewer cuts.
    button->SetFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS));
    text = line;
    WrapTextToWidth(text, button);
    EXPECT_LT(text.Freq('\n'), 2u) << text;

    // A word without spaces stays whole however wide it is.
    button->SetFont(wxFontInfo(22).Family(wxFONTFAMILY_SWISS).Bold());
    const wxString word = "Donaudampfschifffahrtsgesellschaftskapitaen";
    button->SetSize(Width(word) / 3, 100);
    text = word;
    WrapTextToWidth(text, button);
    EXPECT_EQ(text, word);

    // A window of 10 pixels or less has no room to wrap into.
    button->SetSize(10, 100);
    text = line;
    WrapTextToWidth(text, button);
    EXPECT_EQ(text, line);
}
