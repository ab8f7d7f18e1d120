#include "learn/WordCard.h"
#include "tests/gui/LearnPageFixture.h"

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/stattext.h>

namespace {

class WordCardTest : public LearnPageFixture<WordCard>
{
protected:
    wxButton* Card() { return Find<wxButton>("ID_BUTTON1"); }
    wxString Shown() { return Card()->GetLabelText(); }
    wxString Counter() { return Find<wxStaticText>("ID_STATICTEXT1")->GetLabel(); }
    static wxString ClipboardText()
    {
        wxString text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText();
            wxTheClipboard->Close();
        }
        return text;
    }
};

} // namespace

TEST_F(WordCardTest, ControlsLabelsAndFonts)
{
    Build();
    EXPECT_EQ(Find<wxButton>("ID_BUTTON2")->GetLabel(), "&Previous");
    EXPECT_EQ(Find<wxButton>("ID_BUTTON3")->GetLabel(), "&Opposite");
    EXPECT_EQ(Find<wxButton>("ID_BUTTON4")->GetLabel(), "&Next");
    EXPECT_EQ(Find<wxCheckBox>("ID_CHECKBOX1")->GetLabel(), "Clipboard");
    EXPECT_EQ(Find<wxCheckBox>("ID_CHECKBOX1")->GetToolTipText(), "Copies selected word into clipboard");
    EXPECT_EQ(Counter(), "Word");
    EXPECT_EQ(Find<wxStaticText>("ID_STATICTEXT1")->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(Shown(), "Card");
    EXPECT_EQ(Card()->GetFont().GetPointSize(), 36);
    EXPECT_EQ(Card()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    data->SetIntSetting('f', "card_size", 1000, true);
    page->UpdateFont();
    EXPECT_EQ(Card()->GetFont().GetPointSize(), 100);
}

TEST_F(WordCardTest, TurnsStepsAndPronouncesTheForeignSide)
{
    data->SetIntSetting('x', "card", 1, false);
    Build();
    page->Start();
    EXPECT_EQ(Counter(), "Word 1 / 3");
    const int first = data->GetCurrentNative();
    const int word = data->GetNativeWordId(first);
    const wxString spelling = data->GetSpelling(word, 3);
    EXPECT_EQ(Shown(), spelling.empty() ? WordOf(first) : WordOf(first) + "\n" + spelling);
    EXPECT_EQ(ui.sounds, std::vector<wxString>{soundOf[word]});

    Click("ID_BUTTON3");
    EXPECT_EQ(Shown(), data->GetNativeText(first));
    EXPECT_EQ(ui.sounds.size(), 1u) << "the native side is never pronounced";
    ClickOn(Card()); // a click on the card turns it too
    EXPECT_EQ(Shown().BeforeFirst('\n'), WordOf(first));
    EXPECT_EQ(ui.sounds.size(), 2u);

    Click("ID_BUTTON2"); // Previous on the first does nothing
    EXPECT_EQ(Counter(), "Word 1 / 3");
    Click("ID_BUTTON3");
    Click("ID_BUTTON4");
    EXPECT_EQ(Counter(), "Word 2 / 3");
    EXPECT_EQ(Shown().BeforeFirst('\n'), WordOf(data->GetCurrentNative())) << "a step shows the foreign side";
    Click("ID_BUTTON4");
    Click("ID_BUTTON4");
    EXPECT_EQ(Counter(), "Word 1 / 3");
    EXPECT_EQ(data->GetCurrentNative(), first);

    const std::string text = CloseAndSave();
    for (const char* native : {"house", "cat", "dog"})
        EXPECT_NE(text.find(std::string("N") + native + "\nl1\nr0\nw0\n"), std::string::npos) << text;
}

TEST_F(WordCardTest, AWordWithoutSpellingHasNoSecondLine)
{
    data->SetIntSetting('x', "card", 1, false);
    Build();
    OnlyToLearn({3});
    page->Start();
    EXPECT_EQ(Shown(), "hund");
    data->SetIntSetting('x', "card", 0, false);
    OnlyToLearn({1});
    page->Start();
    EXPECT_EQ(Shown(), "haus");
}

TEST_F(WordCardTest, ClipboardGetsTheSideShown)
{
    Build();
    page->Start();
    const int entry = data->GetCurrentNative();
    ClickOn(Find<wxCheckBox>("ID_CHECKBOX1"));
    EXPECT_EQ(ClipboardText(), WordOf(entry));
    Click("ID_BUTTON3");
    EXPECT_EQ(ClipboardText(), data->GetNativeText(entry));
    Click("ID_BUTTON3");
    EXPECT_EQ(ClipboardText(), WordOf(entry));
}

TEST_F(WordCardTest, AnAmpersandIsShownAndNeverStealsAltN)
{
    AddCourse({{"R&B", "", "rhythm & blues"}, {"Tag &Nacht", "", "day and night"}});
    OnlyToLearn({4});
    Build();
    page->Start();
    EXPECT_EQ(Shown(), "R&B");
    EXPECT_EQ(Card()->GetLabel(), "R&&B");
    Click("ID_BUTTON3");
    EXPECT_EQ(Shown(), "rhythm & blues");

    // The label holds the escaped text: no mnemonic of its own.
    OnlyToLearn({5});
    page->Start();
    EXPECT_EQ(Card()->GetLabel(), "Tag &&Nacht");
}

TEST_F(WordCardTest, NothingToLearnShowsTheFreshPage)
{
    Build();
    page->Start();
    ASSERT_NE(Shown(), "Card");
    OnlyToLearn({});
    page->Start();
    EXPECT_EQ(Shown(), "Card");
    EXPECT_EQ(Counter(), "Word");
    for (const char* name : {"ID_BUTTON2", "ID_BUTTON3", "ID_BUTTON4", "ID_BUTTON1"})
        Click(name);
    EXPECT_EQ(Shown(), "Card");
    EXPECT_EQ(Counter(), "Word");
}
