#include "games/core/AnagramRules.h"
#include "games/core/CatchwordRound.h"
#include "games/core/GallowsDrawing.h"
#include "games/core/HangmanRound.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HangmanRound, HitsMissesAndRepeats)
{
    struct Case
    {
        const wchar_t* word;
        std::vector<const wchar_t*> guesses;
        std::vector<HangmanGuess> results;
        const wchar_t* wordLine;
        const wchar_t* missesLine;
        int misses;
    };
    using G = HangmanGuess;
    const std::vector<Case> cases = {
        // Case matters: 'a' misses Apple, 'A' uncovers only its first character.
        {L"Apple", {L"a"}, {G::Miss}, L"_ _ _ _ _ ", L"a ", 1},
        {L"Apple", {L"A"}, {G::Hit}, L"A _ _ _ _ ", L"", 0},
        {L"Apple", {L"A", L"p"}, {G::Hit, G::Hit}, L"A p p _ _ ", L"", 0},
        // A repeated guess, right or wrong, changes nothing.
        {L"Apple", {L"x", L"x", L"p", L"p"}, {G::Miss, G::Repeat, G::Hit, G::Repeat}, L"_ p p _ _ ", L"x ", 1},
        // Only the first character of a pasted text counts.
        {L"abc", {L"abc"}, {G::Hit}, L"a _ _ ", L"", 0},
        {L"abc", {L""}, {G::Ignored}, L"_ _ _ ", L"", 0},
        // A space is guessed like a letter.
        {L"ice cream", {}, {}, L"_ _ _ _ _ _ _ _ _ ", L"", 0},
        {L"ice cream", {L" "}, {G::Hit}, L"_ _ _   _ _ _ _ _ ", L"", 0},
        // One character, not one UTF-16 unit: a letter outside the BMP is one box.
        {L"\U0001D11Ea", {L"\U0001D11E"}, {G::Hit}, L"\U0001D11E _ ", L"", 0},
        {L"a&b", {L"&"}, {G::Hit}, L"_ & _ ", L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.word).utf8_string());
        HangmanRound round;
        round.Reset(c.word);
        for (size_t i = 0; i < c.guesses.size(); ++i)
            EXPECT_EQ(round.Guess(c.guesses[i]), c.results[i]) << i;
        EXPECT_EQ(round.WordLine(), c.wordLine);
        EXPECT_EQ(round.MissesLine(), c.missesLine);
        EXPECT_EQ(round.GetMissCount(), c.misses);
        EXPECT_FALSE(round.IsOver());
    }
}

TEST(HangmanRound, SixMissesShowTheWordAndEndTheGame)
{
    HangmanRound round;
    round.Reset("cat");
    for (const char* guess : {"b", "d", "e", "f", "g"})
        EXPECT_EQ(round.Guess(guess), HangmanGuess::Miss);
    EXPECT_FALSE(round.IsOver());
    EXPECT_EQ(round.Guess("h"), HangmanGuess::Miss);
    EXPECT_TRUE(round.IsOver());
    EXPECT_EQ(round.WordLine(), "c a t ");
    EXPECT_EQ(round.MissesLine(), "b d e f g h ");
    EXPECT_EQ(round.Guess("c"), HangmanGuess::Ignored);
    EXPECT_EQ(round.GetMissCount(), 6);

    round.Reset("cat");
    for (const char* guess : {"t", "a", "c"})
        round.Guess(guess);
    EXPECT_TRUE(round.IsSolved());
    EXPECT_TRUE(round.IsOver());

    // No word left in the order: nothing to guess, the game is over at once.
    round.Reset("");
    EXPECT_TRUE(round.IsOver());
    EXPECT_EQ(round.WordLine(), "");
}

// A word of megabytes is played whole, but its line is made only as far as a
// window shows it.
TEST(HangmanRound, ALongWordsLineIsMadeOnlyAsFarAsAsked)
{
    HangmanRound round;
    round.Reset(wxString('a', 1000000) + "b");
    EXPECT_EQ(round.WordLine(5), "_ _ _ ");
    EXPECT_EQ(round.Guess("a"), HangmanGuess::Hit);
    EXPECT_EQ(round.WordLine(3), "a a ");
    EXPECT_FALSE(round.IsSolved());
    EXPECT_EQ(round.Guess("b"), HangmanGuess::Hit);
    EXPECT_TRUE(round.IsSolved());
    // Short lines are whole, whatever the bound.
    round.Reset("cat");
    EXPECT_EQ(round.WordLine(6), "_ _ _ ");
    EXPECT_EQ(round.WordLine(100), "_ _ _ ");
}

TEST(GallowsShapes, LiesInTheCentredSquareAndGrowsPerMiss)
{
    const std::vector<GallowsShape> gallows = {
        {false, 130, 190, 270, 190}, {false, 240, 10, 240, 190}, {false, 190, 10, 240, 10}, {false, 190, 10, 190, 40}};
    EXPECT_EQ(GallowsShapes(400, 200, 0), gallows);
    EXPECT_EQ(GallowsShapes(400, 200, 7), gallows);
    EXPECT_EQ(GallowsShapes(400, 200, -1), gallows);

    std::vector<GallowsShape> head = gallows;
    head.push_back({true, 170, 40, 40, 40});
    EXPECT_EQ(GallowsShapes(400, 200, 1), head);

    // Six misses: both legs first, the head last.
    const std::vector<GallowsShape> all = GallowsShapes(400, 200, 6);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[4], (GallowsShape{false, 190, 130, 220, 160})); // right leg
    EXPECT_EQ(all[5], (GallowsShape{false, 190, 130, 160, 160})); // left leg
    EXPECT_EQ(all[8], (GallowsShape{false, 190, 80, 190, 130}));  // body
    EXPECT_EQ(all[9], head.back());

    // A tall panel centres the square vertically.
    EXPECT_EQ(GallowsShapes(100, 300, 0)[0], (GallowsShape{false, 15, 195, 85, 195}));
}

TEST(CatchwordRound, FitRule)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* letters; // first, inner, last
        bool fits;
    };
    const std::vector<Case> cases = {
        {L"ana", L"ana", true},
        {L"anna", L"ana", true},
        {L"aba", L"ana", false}, // no n inside
        {L"an", L"ana", false},  // fewer than three characters
        {L"tot", L"ttt", false}, // the inner letter only at the ends
        {L"tatt", L"ttt", true},
        {L"Cat", L"cat", false}, // case matters
        {L"cat", L"cat", true},
        {L"cot", L"cat", false},
        {L"coat", L"cat", true},
        {L"coat", L"cot", true},
        {L"\u00e9t\u00e9", L"\u00e9t\u00e9", true},
        {L"\U0001D11Ex\U0001D11E", L"\U0001D11Ex\U0001D11E", true},
    };
    for (const Case& c : cases) {
        const wxString letters(c.letters);
        EXPECT_EQ(CatchwordRound::Fits(c.text, letters[0], letters[1], letters[2]), c.fits)
            << wxString(c.text).utf8_string() << " / " << letters.utf8_string();
    }
}

TEST(CatchwordRound, TakesItsLettersFromTheSourceWord)
{
    CatchwordRound round;
    EXPECT_FALSE(round.IsSetUp());
    EXPECT_FALSE(round.SetUp("at", 0));
    EXPECT_FALSE(round.IsSetUp());
    ASSERT_TRUE(round.SetUp("cat", 12345));
    EXPECT_EQ(round.LettersText(), "c - a - t");
    // The inner letter comes from positions 1 to length - 2 only.
    ASSERT_TRUE(round.SetUp("abcde", 0));
    EXPECT_EQ(round.LettersText(), "a - b - e");
    ASSERT_TRUE(round.SetUp("abcde", 2));
    EXPECT_EQ(round.LettersText(), "a - d - e");
    ASSERT_TRUE(round.SetUp("abcde", 3));
    EXPECT_EQ(round.LettersText(), "a - b - e");
}

TEST(CatchwordRound, AnswerOutcomes)
{
    using A = CatchwordAnswer;
    CatchwordRound round;
    // Before any round has been set up every answer is ignored.
    EXPECT_EQ(round.Answer("cat").kind, A::Ignored);

    ASSERT_TRUE(round.SetUp("cast", 0)); // c - a - t
    // Words of the course: usable ones are offered; the known or inactive caSt is not.
    const std::vector<std::pair<wxString, int>> words = {
        {"cast", 1}, {"cat", 2}, {"coast", 3}, {"Cat", 4}, {"dog", 5}, {"cut", 6}};
    for (const auto& word : words)
        round.AddCandidate(word.first, word.second);
    ASSERT_EQ(round.GetRemaining().size(), 3u);

    struct Step
    {
        const char* typed;
        A kind;
        int wordId;
        int answerIndex;
    };
    const std::vector<Step> steps = {
        {"ca", A::Ignored, -1, -1},
        {"   ", A::Ignored, -1, -1},
        {"Cat", A::LettersWrong, -1, -1},
        {"cut", A::LettersWrong, -1, -1},
        {"cart", A::NotInDictionary, -1, -1}, // fits, but no such word
        {"  cat  ", A::Accepted, 2, -1},      // trimmed
        {"cat", A::AlreadyAnswered, -1, 0},
        {"cast", A::Accepted, 1, -1},
        {"caSt", A::AlreadyAnswered, -1, 1}, // letter case aside among the answers
        {"caAt", A::NotInDictionary, -1, -1},
    };
    for (const Step& step : steps) {
        const CatchwordRound::Outcome outcome = round.Answer(step.typed);
        EXPECT_EQ(outcome.kind, step.kind) << step.typed;
        EXPECT_EQ(outcome.wordId, step.wordId) << step.typed;
        EXPECT_EQ(outcome.answerIndex, step.answerIndex) << step.typed;
    }
    EXPECT_EQ(round.GetAnswers(), (std::vector<wxString>{"cat", "cast"}));
    ASSERT_EQ(round.GetRemaining().size(), 1u);
    EXPECT_EQ(round.GetRemaining().begin()->first, "coast");

    // A new round forgets the answers.
    ASSERT_TRUE(round.SetUp("cat", 0));
    EXPECT_TRUE(round.GetAnswers().empty());
    EXPECT_TRUE(round.GetRemaining().empty());
}

TEST(CatchwordRound, UnfoundWordsInCharacterCodeOrder)
{
    CatchwordRound round;
    ASSERT_TRUE(round.SetUp("bab", 0));
    for (const char* text : {"bab", "Bab", "baab", "bZab", "bob"})
        round.AddCandidate(text, 1);
    std::vector<wxString> remaining;
    for (const auto& word : round.GetRemaining())
        remaining.push_back(word.first);
    EXPECT_EQ(remaining, (std::vector<wxString>{"bZab", "baab", "bab"}));
}

TEST(AnagramRules, SortsLettersByCharacterCode)
{
    struct Case
    {
        const wchar_t* word;
        std::vector<const wchar_t*> letters;
    };
    const std::vector<Case> cases = {
        {L"Bab", {L"B", L"a", L"b"}},
        {L"b a", {L" ", L"a", L"b"}},
        {L"well-known", {L"-", L"e", L"k", L"l", L"l", L"n", L"n", L"o", L"w", L"w"}},
        {L"x", {L"x"}},
        {L"\u00e4a\U0001D11E", {L"a", L"\u00e4", L"\U0001D11E"}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        const wxArrayString letters = SortedLetters(c.word);
        ASSERT_EQ(letters.size(), c.letters.size()) << wxString(c.word).utf8_string();
        for (size_t i = 0; i < letters.size(); ++i)
            EXPECT_EQ(letters[i], c.letters[i]) << wxString(c.word).utf8_string() << " " << i;
    }
}

TEST(AnagramRules, MarksACompleteAnswerByPosition)
{
    struct Case
    {
        std::vector<wxString> labels;
        const char* word;
        bool complete;
        std::vector<bool> right;
        bool solved;
    };
    const std::vector<Case> cases = {
        {{"c", "a", "t"}, "cat", true, {true, true, true}, true},
        {{"a", "c", "t"}, "cat", true, {false, false, true}, false},
        {{"c", "", "t"}, "cat", false, {}, false},
        {{"", "", ""}, "cat", false, {}, false},
        {{"l", "o", "o", "p"}, "loop", true, {true, true, true, true}, true}, // either o fills either place
        {{"A", "b"}, "ab", true, {false, true}, false},
        {{"x"}, "x", true, {true}, true},
    };
    for (const Case& c : cases) {
        const AnagramCheck check = CheckAnagram(c.labels, c.word);
        EXPECT_EQ(check.complete, c.complete) << c.word;
        EXPECT_EQ(check.right, c.right) << c.word;
        EXPECT_EQ(check.solved, c.solved) << c.word;
    }
}

TEST(AnagramRules, ATypedCharacterTakesTheFirstFreeSuchLetter)
{
    struct Case
    {
        std::vector<wxString> free; // empty: the letter is in the answer
        const wchar_t* typed;
        int taken;
    };
    const std::vector<Case> cases = {
        {{"B", "a", "b"}, L"b", 2},
        {{"B", "a", "b"}, L"B", 0},
        {{"a", "a", "t"}, L"a", 0},
        {{"", "a", "t"}, L"a", 1},
        {{"", "", "t"}, L"a", -1},
        // The other case only when the typed one is not free.
        {{"H", "a", "s", "u"}, L"h", 0},
        {{"B", "a", ""}, L"b", 0},
        {{"\u00c4", "r"}, L"\u00e4", 0},
        {{" ", "a"}, L" ", 0},
        {{"a", "b"}, L"x", -1},
        {{}, L"a", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LetterForTypedChar(c.free, wxUniChar(c.typed[0])), c.taken) << wxString(c.typed).utf8_string();
}
