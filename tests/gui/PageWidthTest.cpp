// The first window's pages keep to the window's width whatever the course
// holds: a long translation or a long help text wraps or scrolls inside its
// own control instead of pushing buttons out to the right.
#include "tests/gui/MainFrameFixture.h"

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
            ASSERT_TRUE(theData->AddNative(id, kLongTranslation + " " + word));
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
