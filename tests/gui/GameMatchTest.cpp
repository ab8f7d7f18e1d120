#include "games/GameMatch.h"
#include "games/TimedStep.h"
#include "tests/gui/GamePanelFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>

#include <functional>
#include <iterator>
#include <map>
#include <set>

using namespace SimulatedInput;

namespace {

// What a card looked like when a wait began.
struct CardLook
{
    wxString label;
    wxColour colour;
    bool shown;
};

class GameMatchTest : public GamePanelFixture<GameMatch>
{
protected:
    void SetUp() override
    {
        GamePanelFixture<GameMatch>::SetUp();
        // Each wait is over at once, unless the test holds its step to run it later.
        previousWait = TimedStep::ReplaceWait([this](int milliseconds, std::function<void()> step) {
            waits.push_back(milliseconds);
            std::vector<CardLook> looks;
            for (wxButton* card : Cards())
                looks.push_back({card->GetLabelText(), card->GetBackgroundColour(), card->IsShown()});
            looksAtWaits.push_back(looks);
            if (holdSteps)
                heldSteps.push_back(step);
            else
                step();
        });
    }
    void TearDown() override
    {
        heldSteps.clear();
        TimedStep::ReplaceWait(previousWait);
        GamePanelFixture<GameMatch>::TearDown();
    }
    // Ends the wait held last, as its time would.
    void EndHeldWait()
    {
        ASSERT_FALSE(heldSteps.empty());
        std::function<void()> step = heldSteps.back();
        heldSteps.pop_back();
        step();
    }

    // Six words with one translation each: one board of "3x4".
    void SixPairs()
    {
        for (int i = 1; i <= 6; ++i)
            Learn(wxString::Format("w%d", i), {wxString::Format("n%d", i).c_str()});
    }

    // The card buttons, in board order.
    std::vector<wxButton*> Cards()
    {
        std::vector<wxButton*> cards;
        for (wxWindow* child : game->GetChildren()) {
            auto* button = dynamic_cast<wxButton*>(child);
            if (button && button->GetName() != "ID_BUTTON1")
                cards.push_back(button);
        }
        return cards;
    }
    wxButton* Next() { return Find<wxButton>("ID_BUTTON1"); }
    wxCheckBox* ShowLabels() { return Find<wxCheckBox>("ID_CHECKBOX1"); }
    wxChoice* Size() { return Find<wxChoice>("ID_CHOICE1"); }
    wxString Message() { return Find<wxStaticText>("ID_STATICTEXT2")->GetLabelText(); }

    // The cards by their texts, read with "Show labels" checked.
    std::map<wxString, wxButton*> CardsByText()
    {
        const bool shown = ShowLabels()->GetValue();
        if (!shown)
            Click(ShowLabels());
        std::map<wxString, wxButton*> byText;
        for (wxButton* card : Cards())
            byText[card->GetLabelText()] = card;
        if (!shown)
            Click(ShowLabels());
        return byText;
    }

    // Chooses a size as the learner does, by keys in the focused choice.
    void ChooseSize(const char* name)
    {
        Size()->SetFocus();
        Settle(30);
        wxUIActionSimulator simulator;
        ASSERT_TRUE(simulator.Select(name));
        ASSERT_TRUE(WaitUntil([&] { return Size()->GetStringSelection() == name; }));
        Settle();
    }

    static bool FaceDown(wxButton* card)
    {
        return card->GetLabelText() == "?" && card->GetBackgroundColour() == wxColour("WHEAT");
    }

    TimedStep::Hook previousWait;
    bool holdSteps = false;
    std::vector<std::function<void()>> heldSteps;
    std::vector<int> waits;
    std::vector<std::vector<CardLook>> looksAtWaits;
};

} // namespace

TEST_F(GameMatchTest, TooFewTranslationsShowTheMessage)
{
    for (int i = 1; i <= 5; ++i)
        Learn(wxString::Format("w%d", i));
    Native(Word("known"), "k", false);
    Show();
    EXPECT_EQ(Message(), "Error"); // until the first start
    EXPECT_EQ(Find<wxStaticText>("ID_STATICTEXT2")->GetForegroundColour(), wxColour(255, 0, 0));
    game->Start();
    EXPECT_EQ(Message(), "To run this game there should be at least 6 translations");
    EXPECT_TRUE(Cards().empty());

    Learn("w6");
    Click(Next());
    EXPECT_EQ(Message(), "");
    const std::vector<wxButton*> cards = Cards();
    ASSERT_EQ(cards.size(), 12u);
    // Three columns, four rows, every card face down.
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_TRUE(FaceDown(cards[i])) << i;
        EXPECT_EQ(cards[i]->GetPosition().y, cards[i - i % 3]->GetPosition().y) << i;
        if (i % 3 != 0) {
            EXPECT_GT(cards[i]->GetPosition().x, cards[i - 1]->GetPosition().x) << i;
        }
    }
    EXPECT_GT(cards[3]->GetPosition().y, cards[0]->GetPosition().y);
}

TEST_F(GameMatchTest, AMismatchShowsBothCardsForTwoSeconds)
{
    SixPairs();
    Show().Start();
    std::map<wxString, wxButton*> card = CardsByText();
    ASSERT_EQ(card.size(), 12u);
    for (wxButton* button : Cards())
        EXPECT_TRUE(FaceDown(button));

    Click(card["w1"]);
    EXPECT_EQ(card["w1"]->GetLabelText(), "w1");
    EXPECT_EQ(card["w1"]->GetBackgroundColour(), wxColour("WHITE"));
    EXPECT_TRUE(waits.empty());

    Click(card["n2"]);
    EXPECT_EQ(waits, std::vector<int>{2000});
    // During the wait both show their texts on white.
    ASSERT_EQ(looksAtWaits.size(), 1u);
    for (size_t i = 0; i < Cards().size(); ++i) {
        const CardLook& look = looksAtWaits[0][i];
        const bool turned = Cards()[i] == card["w1"] || Cards()[i] == card["n2"];
        EXPECT_EQ(look.colour, wxColour(turned ? "WHITE" : "WHEAT")) << i;
        EXPECT_EQ(look.label == "?", !turned) << i;
        EXPECT_TRUE(look.shown);
    }
    EXPECT_TRUE(FaceDown(card["w1"]));
    EXPECT_TRUE(FaceDown(card["n2"]));

    // The open card clicked again is no match either.
    waits.clear();
    Click(card["n3"]);
    Click(card["n3"]);
    EXPECT_EQ(waits, std::vector<int>{2000});
    EXPECT_TRUE(FaceDown(card["n3"]));
    EXPECT_TRUE(card["n3"]->IsShown());
}

TEST_F(GameMatchTest, APairShowsForThreeSecondsThenGoesKeepingThePlaces)
{
    SixPairs();
    Show().Start();
    std::map<wxString, wxButton*> card = CardsByText();
    std::vector<wxPoint> places;
    for (wxButton* button : Cards())
        places.push_back(button->GetPosition());

    Click(card["n4"]);
    Click(card["w4"]);
    EXPECT_EQ(waits, (std::vector<int>{3000, 2000}));
    ASSERT_EQ(looksAtWaits.size(), 2u);
    const std::vector<wxButton*> cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        const bool pair = cards[i] == card["n4"] || cards[i] == card["w4"];
        if (pair) {
            EXPECT_EQ(looksAtWaits[0][i].colour, wxColour("YELLOW GREEN")) << i;
            EXPECT_NE(looksAtWaits[0][i].label, "?") << i;
            EXPECT_TRUE(looksAtWaits[0][i].shown);
            EXPECT_FALSE(looksAtWaits[1][i].shown); // hidden before the second wait
        } else {
            EXPECT_TRUE(looksAtWaits[1][i].shown);
        }
    }
    EXPECT_FALSE(card["n4"]->IsShown());
    EXPECT_FALSE(card["w4"]->IsShown());
    EXPECT_TRUE(FaceDown(card["n4"]));

    // The other cards stay where they were, also after a new layout.
    frame->SetSize(wxSize(620, 600));
    frame->SetSize(wxSize(600, 600));
    Settle();
    for (size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->GetPosition(), places[i]) << i;

    // The next card starts a new comparison.
    waits.clear();
    Click(card["n5"]);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(card["n5"]->GetLabelText(), "n5");
}

TEST_F(GameMatchTest, CardsClickedWhileTwoAreOnShowTurnOnceTheyAreGone)
{
    SixPairs();
    Show().Start();
    std::map<wxString, wxButton*> card = CardsByText();
    holdSteps = true;

    Click(card["w1"]);
    Click(card["n2"]);
    ASSERT_EQ(heldSteps.size(), 1u);
    // The window takes the clicks during the wait; the cards wait for its end.
    Click(card["n3"]);
    Click(card["w3"]);
    EXPECT_TRUE(FaceDown(card["n3"]));
    EXPECT_TRUE(FaceDown(card["w3"]));
    EXPECT_EQ(card["n2"]->GetLabelText(), "n2");
    EXPECT_EQ(card["n2"]->GetBackgroundColour(), wxColour("WHITE"));
    // "Show labels" leaves the two on show as they are.
    Click(ShowLabels());
    Click(ShowLabels());
    EXPECT_EQ(card["w1"]->GetLabelText(), "w1");
    EXPECT_EQ(card["n2"]->GetLabelText(), "n2");
    EXPECT_TRUE(FaceDown(card["n3"]));

    // Then both go face down and the held clicks come in order: a pair.
    EndHeldWait();
    EXPECT_TRUE(FaceDown(card["w1"]));
    EXPECT_TRUE(FaceDown(card["n2"]));
    EXPECT_EQ(card["w3"]->GetBackgroundColour(), wxColour("YELLOW GREEN"));
    EXPECT_EQ(card["n3"]->GetBackgroundColour(), wxColour("YELLOW GREEN"));
    EXPECT_EQ(waits, (std::vector<int>{2000, 3000}));
    // A click on a card of the pair while it shows finds it gone.
    Click(card["n3"]);
    EndHeldWait();
    EndHeldWait();
    EXPECT_FALSE(card["n3"]->IsShown());
    EXPECT_FALSE(card["w3"]->IsShown());
    EXPECT_EQ(waits, (std::vector<int>{2000, 3000, 2000}));

    // A new board drops what waited for the last one.
    Click(card["w4"]);
    Click(card["n5"]);
    ASSERT_EQ(heldSteps.size(), 1u);
    Click(Next());
    EndHeldWait();
    for (wxButton* button : Cards())
        EXPECT_TRUE(FaceDown(button));
    Click(Cards()[0]);
    EXPECT_EQ(Cards()[0]->GetBackgroundColour(), wxColour("WHITE"));
}

TEST_F(GameMatchTest, AWordWithTwoTranslationsGivesTwoPairs)
{
    Learn("w1", {"a", "b"});
    Learn("w2", {"a"}); // the same text is another word's pair
    for (int i = 3; i <= 5; ++i)
        Learn(wxString::Format("w%d", i), {wxString::Format("n%d", i).c_str()});
    Show().Start();
    std::vector<wxButton*> cards = Cards();
    Click(ShowLabels());
    std::vector<wxButton*> w1, a;
    for (wxButton* card : cards) {
        if (card->GetLabelText() == "w1")
            w1.push_back(card);
        if (card->GetLabelText() == "a")
            a.push_back(card);
    }
    wxButton* w2 = nullptr;
    wxButton* b = nullptr;
    for (wxButton* card : cards) {
        if (card->GetLabelText() == "w2")
            w2 = card;
        if (card->GetLabelText() == "b")
            b = card;
    }
    ASSERT_EQ(w1.size(), 2u);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_TRUE(w2 && b);

    // The two foreign cards of w1 are no pair; either of them pairs with "b".
    Click(w1[0]);
    Click(w1[1]);
    EXPECT_EQ(waits, std::vector<int>{2000});
    // With labels shown, turned cards keep their texts.
    EXPECT_EQ(w1[0]->GetLabelText(), "w1");
    EXPECT_EQ(w1[0]->GetBackgroundColour(), wxColour("WHEAT"));
    waits.clear();
    Click(b);
    Click(w1[1]);
    EXPECT_EQ(waits, (std::vector<int>{3000, 2000}));
    EXPECT_FALSE(b->IsShown());
    // "a" of w2 and "a" of w1: w2 matches only its own.
    waits.clear();
    Click(w2);
    Click(a[0]);
    Click(w2);
    Click(a[1]);
    const int matched = (a[0]->IsShown() ? 0 : 1) + (a[1]->IsShown() ? 0 : 1);
    EXPECT_EQ(matched, 1);
    EXPECT_FALSE(w2->IsShown());
}

TEST_F(GameMatchTest, ShowLabelsLeavesTheOpenCardAlone)
{
    Learn("w1", {"salt & pepper"});
    for (int i = 2; i <= 6; ++i)
        Learn(wxString::Format("w%d", i), {wxString::Format("n%d", i).c_str()});
    Show().Start();
    std::map<wxString, wxButton*> card = CardsByText();
    wxButton* salt = nullptr;
    for (const auto& entry : card) {
        if (entry.first.StartsWith("salt"))
            salt = entry.second;
    }
    ASSERT_NE(salt, nullptr);
    Click(salt);
    // Course text shows as typed, wrapped for the card.
    wxString label = salt->GetLabelText();
    label.Replace("\n", " ");
    EXPECT_EQ(label, "salt & pepper");

    Click(ShowLabels());
    for (const auto& entry : card)
        EXPECT_NE(entry.second->GetLabelText(), "?");
    Click(ShowLabels());
    for (const auto& entry : card)
        EXPECT_EQ(entry.second->GetLabelText() == "?", entry.second != salt) << entry.first;
    // The open card still waits for its partner.
    Click(card["w1"]);
    EXPECT_EQ(waits, (std::vector<int>{3000, 2000}));
}

TEST_F(GameMatchTest, SizesAndTheEndOfABoard)
{
    SixPairs();
    Show().Start();
    Click(Cards()[0]); // an open card that a refused size keeps
    ChooseSize("4x4");
    EXPECT_EQ(Message(), "To run this game there should be at least 8 translations");
    ASSERT_EQ(Cards().size(), 12u);
    EXPECT_EQ(Cards()[0]->GetBackgroundColour(), wxColour("WHITE"));

    for (int i = 7; i <= 8; ++i)
        Learn(wxString::Format("w%d", i), {wxString::Format("n%d", i).c_str()});
    ChooseSize("3x4");
    EXPECT_EQ(Message(), "");
    ASSERT_EQ(Cards().size(), 12u);
    EXPECT_TRUE(FaceDown(Cards()[0]));

    // Find every pair: the board ends empty; "Next" deals a new one.
    std::map<wxString, wxButton*> card = CardsByText();
    for (const auto& entry : card) {
        if (entry.first.StartsWith("n"))
            continue;
        Click(entry.second);
        Click(card["n" + entry.first.Mid(1)]);
    }
    for (wxButton* button : Cards())
        EXPECT_FALSE(button->IsShown());
    Click(Next());
    ASSERT_EQ(Cards().size(), 12u);
    for (wxButton* button : Cards()) {
        EXPECT_TRUE(button->IsShown());
        EXPECT_TRUE(FaceDown(button));
    }
}

TEST_F(GameMatchTest, EverySizeDealsItsGridInsideTheGame)
{
    // Columns by rows, as the choice names them.
    const struct
    {
        const char* name;
        int columns, rows;
    } sizes[] = {{"3x4", 3, 4}, {"4x4", 4, 4}, {"4x5", 4, 5}, {"4x6", 4, 6},
                 {"5x6", 5, 6}, {"5x8", 5, 8}, {"5x10", 5, 10}};
    for (int i = 1; i <= 25; ++i)
        Learn(wxString::Format("word %d", i), {wxString::Format("a longer translation of the word %d", i).c_str()});
    Show().Start();
    ASSERT_EQ(Size()->GetCount(), std::size(sizes));
    Click(ShowLabels());
    // What the window shows of the game.
    const wxRect room(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
    auto onScreen = [](wxWindow* window) { return wxRect(window->GetScreenPosition(), window->GetSize()); };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        ChooseSize(size.name);
        EXPECT_EQ(Message(), "");
        const std::vector<wxButton*> cards = Cards();
        ASSERT_EQ(cards.size(), static_cast<size_t>(size.columns * size.rows));
        std::set<int> lefts, tops;
        std::set<wxString> texts;
        for (wxButton* card : cards) {
            lefts.insert(card->GetPosition().x);
            tops.insert(card->GetPosition().y);
            wxString text = card->GetLabelText();
            text.Replace("\n", " ");
            texts.insert(text);
            // The board shrinks its cards to the room; it never grows the game.
            EXPECT_TRUE(room.Contains(onScreen(card))) << onScreen(card).GetBottom() << " > " << room.GetBottom();
        }
        EXPECT_EQ(lefts.size(), static_cast<size_t>(size.columns));
        EXPECT_EQ(tops.size(), static_cast<size_t>(size.rows));
        // Every card is another entry or word of the course.
        EXPECT_EQ(texts.size(), cards.size());
        for (const char* below : {"ID_CHOICE1", "ID_BUTTON1", "ID_CHECKBOX1", "ID_STATICTEXT3"}) {
            wxWindow* control = game->FindWindow(below);
            EXPECT_TRUE(room.Contains(onScreen(control))) << below;
            EXPECT_GT(control->GetPosition().y, cards.back()->GetRect().GetBottom()) << below;
        }
    }

    // "Next" deals the big board again and again: the cards of the last one
    // go, and none takes an id of the program's fixed pool, which the toolkit
    // ends with an assertion after some 600 boards of 50 cards.
    const size_t controls = game->GetChildren().size();
    const wxWindowID fixedIds = wxGetCurrentId();
    for (int board = 0; board < 3; ++board)
        Click(Next());
    EXPECT_EQ(game->GetChildren().size(), controls);
    EXPECT_EQ(wxGetCurrentId(), fixedIds);
    // The last board plays: one click turns one card.
    Click(ShowLabels());
    std::vector<wxButton*> cards = Cards();
    ASSERT_EQ(cards.size(), 50u);
    Click(cards[7]);
    EXPECT_NE(cards[7]->GetLabelText(), "?");
    EXPECT_EQ(cards[7]->GetBackgroundColour(), wxColour("WHITE"));
    Click(cards[7]);
    EXPECT_EQ(waits, std::vector<int>{2000});
}

TEST_F(GameMatchTest, NothingHappensOnceTheCourseIsGone)
{
    SixPairs();
    Show().Start();
    std::vector<wxButton*> cards = Cards();
    theData = nullptr;
    Click(cards[0]);
    Click(ShowLabels());
    Click(Next());
    game->Start();
    theData = data.get();
    ASSERT_EQ(Cards(), cards);
    EXPECT_EQ(cards[0]->GetBackgroundColour(), wxColour("WHEAT"));
    EXPECT_EQ(cards[1]->GetLabelText(), "?");
}
