#include "app/WrapTextToWidth.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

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

TEST_F(WrapTextToWidthTest, MeasuresInTheWindowsFontAgainstItsFullWidth)
{
    const wxString line = "one two three four five six seven eight nine ten eleven twelve";
    const int cuts = Width(line) / (button->GetSize().GetWidth() - 10);
    ASSERT_GE(cuts, 2);
    wxString text = line;
    WrapTextToWidth(text, button);
    EXPECT_EQ(text.Freq('\n'), static_cast<size_t>(cuts)) << text;
    wxString joined = text;
    joined.Replace("\n", " ");
    EXPECT_EQ(joined, line);

    // A smaller font gives fewer cut points.
    button->SetFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS));
    text = line;
    WrapTextToWidth(text, button);
    EXPECT_LT(text.Freq('\n'), static_cast<size_t>(cuts));

    // A window of 10 pixels or less wraps nothing.
    button->SetSize(10, 100);
    text = line;
    WrapTextToWidth(text, button);
    EXPECT_EQ(text, line);
}
