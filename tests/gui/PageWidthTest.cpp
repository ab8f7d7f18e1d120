// The first window's pages keep to the window's width whatever the course
// holds: a long translation or a long help text wraps or scrolls inside its
// own control instead of pushing buttons out to the right.
#include "tests/gui/MainFrameFixture.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

namespace {

const wxString kLongTranslation = "a translation that runs on and on, as real dictionaries give them, with one "
                                  "example after another and a note about where the word comes from, far wider "
                                  "than any window";

class PageWidth : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        int id = -1;
        for (const char* word : {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota"}) {
            ASSERT_TRUE(theData->AddWord(word, id));
            ASSERT_TRUE(theData->AddNative(id, ToUtf8(kLongTranslation + " " + word)));
        }
        Build();
        ShowWindow();
    }

    // Whether the page shows everything without scrolling sideways.
    static bool FitsWidth(wxWindow* page)
    {
        page->Layout();
        TabClick::Settle();
        return page->GetVirtualSize().x <= page->GetClientSize().x;
    }

};

} // namespace

TEST_F(PageWidth, MultipleChoicePagesKeepToTheWindowWithLongTranslations)
{
    for (size_t index : {3, 4}) {
        SCOPED_TRACE(Notebook()->GetPageText(index).utf8_string());
        ASSERT_TRUE(TabClick::Click(Notebook(), index));
        wxWindow* page = Notebook()->GetPage(index);
        EXPECT_TRUE(FitsWidth(page)) << page->GetVirtualSize().x << " > " << page->GetClientSize().x;
        // The buttons on the right stay inside the page.
        wxWindow* known = page->FindWindow("ID_BUTTON1");
        ASSERT_NE(known, nullptr);
        EXPECT_LE(known->GetRect().GetRight(), page->GetClientSize().x);
    }
}

TEST_F(PageWidth, EveryGameKeepsToTheWindowAndWrapsItsTexts)
{
    ASSERT_TRUE(TabClick::Click(Notebook(), 6));
    wxWindow* games = Notebook()->GetPage(6);
    wxAuiNotebook* inner = GamesNotebook();
    ASSERT_NE(inner, nullptr);
    for (size_t index : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(inner->GetPageText(index).utf8_string());
        ASSERT_TRUE(TabClick::Click(inner, index));
        EXPECT_TRUE(FitsWidth(games)) << games->GetVirtualSize().x << " > " << games->GetClientSize().x;
    }

    // Hangman's translations: a long one wraps to the page.
    wxWindow* hangman = inner->GetPage(0);
    auto* natives = dynamic_cast<wxCheckBox*>(hangman->FindWindow("ID_CHECKBOX1"));
    ASSERT_NE(natives, nullptr);
    TabClick::ClickAt(natives, wxPoint(8, natives->GetSize().y / 2));
    ASSERT_TRUE(TabClick::WaitFor([&] { return natives->GetValue(); }));
    TabClick::Settle(100);
    EXPECT_TRUE(FitsWidth(games)) << games->GetVirtualSize().x << " > " << games->GetClientSize().x;
    auto* line = dynamic_cast<wxStaticText*>(hangman->FindWindow("ID_STATICTEXT6"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->GetLabelText().StartsWith("a translation"));
    EXPECT_TRUE(line->GetLabelText().Contains("\n")) << line->GetLabelText().utf8_string();
    EXPECT_LE(line->GetRect().GetRight(), hangman->GetClientSize().x);
}
