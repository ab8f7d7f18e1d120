#include "widgets/ShownText.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const wxString Ellipsis = wxString::FromUTF8("\xE2\x80\xA6");

class ShownTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(800, 400));
        auto* panel = new wxPanel(frame);
        label = new wxStaticText(panel, wxID_ANY, "x");
        box = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxPoint(0, 50), wxSize(300, -1), wxTE_READONLY);
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    int Width(wxWindow* window, const wxString& line)
    {
        wxClientDC dc(window);
        dc.SetFont(window->GetFont());
        return dc.GetTextExtent(line).GetWidth();
    }

    wxFrame* frame = nullptr;
    wxStaticText* label = nullptr;
    wxTextCtrl* box = nullptr;
};

} // namespace

// The course's UTF-8 is cut by characters before it is converted: never
// inside a character of several bytes.
TEST_F(ShownTextTest, UtfEightIsCutByCharacters)
{
    const struct
    {
        const char* utf8;
        size_t characters;
        const char* shown;
    } cases[] = {
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc\xE2\x80\xA6"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", 2, "\xC3\xA4\xC3\xB6\xE2\x80\xA6"},
        {"a\xF0\x9D\x84\x9E" "bc", 2, "a\xF0\x9D\x84\x9E\xE2\x80\xA6"},
        {"abc", 0, "\xE2\x80\xA6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ShownText(std::string(c.utf8), c.characters), wxString::FromUTF8(c.shown));
        // The same cut as of the converted text.
        EXPECT_EQ(ShownText(wxString::FromUTF8(c.utf8), c.characters), wxString::FromUTF8(c.shown));
    }
}

// A line is cut where the ellipsis still fits inside the width; a text that
// fits is left whole, and a text of megabytes costs no more than its
// beginning.
TEST_F(ShownTextTest, ALineIsCutToItsWidthWithTheEllipsisInside)
{
    const int width = 200;
    EXPECT_EQ(ShownLine("short", label, width), "short");
    wxString words;
    for (int i = 0; i < 50; ++i)
        words += "word ";
    for (const wxString& text : {wxString('m', 100), words, wxString('i', 4u << 20)}) {
        const wxString shown = ShownLine(text, label, width);
        ASSERT_TRUE(shown.EndsWith(Ellipsis));
        EXPECT_TRUE(text.StartsWith(shown.Left(shown.length() - 1)));
        EXPECT_LE(Width(label, shown), width);
        // One more character would not fit.
        EXPECT_GT(Width(label, text.Left(shown.length()) + Ellipsis), width);
    }
    EXPECT_EQ(ShownLine("abc", label, 1), Ellipsis);
    const wxString inBox = ShownInBox(wxString('m', 1000), box);
    EXPECT_TRUE(inBox.EndsWith(Ellipsis));
    EXPECT_LE(Width(box, inBox), box->GetClientSize().GetWidth());
    EXPECT_EQ(ShownInBox("kurz", box), "kurz");
}

// Lines of a wrapped text: each cut to the width, and past the last line
// shown the ellipsis tells that more follows.
TEST_F(ShownTextTest, WrappedLinesAreCutToTheirWidthAndCount)
{
    const int width = 200;
    const wxString wide('m', 100);
    const struct
    {
        wxString text;
        int lines;
        int shownLines;
        bool ellipsis;
    } cases[] = {
        {"one\ntwo\nthree", 3, 3, false},
        {"one\ntwo\nthree", 2, 2, true},
        {"one\n" + wide + "\nthree", 3, 3, true},
        {"one", 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.Left(20).utf8_string());
        const wxString shown = ShownLines(c.text, label, width, c.lines);
        EXPECT_EQ(static_cast<int>(shown.Freq('\n')) + 1, c.shownLines);
        EXPECT_EQ(shown.Contains(Ellipsis), c.ellipsis);
        wxStringTokenizer lines(shown, "\n");
        while (lines.HasMoreTokens())
            EXPECT_LE(Width(label, lines.GetNextToken()), width);
    }
    EXPECT_EQ(ShownLines("one\ntwo\nthree", label, width, 2), "one\ntwo" + Ellipsis);
}
