/*
 * Checks how CData shuffles and walks its two orders, one of words and one of native entries, and
 * how it builds choice lists from them. Each order has a cursor, and the tests follow where it
 * rests after a walk, a look, a reset, a shuffle or a removal. The random tests rest on std::rand
 * being repeatable: they seed it, work out the expected order or place with the helpers here, seed
 * it again with the same value and then call CData. Comparing the next std::rand value afterwards
 * shows how many draws the call made.
 */
#include "tests/support/DataTest.h"

#include <cstdlib>
#include <set>

namespace {

// The shuffle rule written out on its own, to check the program's shuffles.
std::vector<int> ReferenceShuffle(std::vector<int> order)
{
    // Element i swaps with a place from 0 to i, itself included, so n elements take n - 1 draws:
    // three elements draw modulo 2, then modulo 3. An order of none or one is returned as it is,
    // without a draw.
    for (size_t i = 1; i < order.size(); ++i)
        std::swap(order[i], order[std::rand() % (i + 1)]);
    return order;
}

// The value rand() gives after calls further calls from seed.
int RandAfter(unsigned seed, int calls)
{
    // This reseeds the one generator the program shares and leaves it calls + 1 values further on,
    // so callers seed again before the call they test. With calls 0 the result is the seed's first
    // value.
    std::srand(seed);
    for (int i = 0; i < calls; ++i)
        std::rand();
    return std::rand();
}

class CDataOrders : public DataTest
{
protected:
    // Returned by value: an order saved before a shuffle stays as it was and can be compared
    // afterwards.
    std::vector<int> NativeOrder() const { return data->GetNativeOrder(); }
    std::vector<int> WordOrder() const { return data->GetWordOrder(); }
};

} // namespace

TEST_F(CDataOrders, ShuffleFollowsTheRuleWithOneRandCallPerElementButTheFirst)
{
    for (int n : {0, 1, 2, 3, 10, 57}) {
        data->Clear();
        for (int i = 0; i < n; ++i)
            Native(Word(wxString::Format("w%d", i)), "x");
        for (unsigned seed : {1u, 7u, 4242u}) {
            const std::vector<int> before = NativeOrder();
            std::srand(seed);
            const std::vector<int> expected = ReferenceShuffle(before);
            // Ten elements use nine draws, so the tenth value must come next; orders of none or
            // one must leave the generator at its first value.
            const int nextRand = RandAfter(seed, n > 1 ? n - 1 : 0);

            data->NextNative(true); // the cursor must go back before the first
            std::srand(seed);
            data->ShuffleNatives();
            EXPECT_EQ(std::rand(), nextRand) << "n=" << n;
            EXPECT_EQ(NativeOrder(), expected) << "n=" << n << " seed=" << seed;
            EXPECT_EQ(data->GetCurrentNative(), -1);

            // Each word was given one native, so both orders have n elements and nextRand holds
            // for the words as well.
            const std::vector<int> wordsBefore = WordOrder();
            std::srand(seed);
            const std::vector<int> expectedWords = ReferenceShuffle(wordsBefore);
            data->GetNextWord(true, -2);
            std::srand(seed);
            data->ShuffleWords();
            EXPECT_EQ(std::rand(), nextRand) << "n=" << n;
            EXPECT_EQ(WordOrder(), expectedWords);
            EXPECT_EQ(data->GetWordAt(-2), -1);
        }
    }
}

TEST_F(CDataOrders, NativeCursorWalk)
{
    const int w1 = Word("w1"), w2 = Word("w2"), w3 = Word("w3"), w4 = Word("w4");
    // Places in the native order: n1 0, "b" 1, n3 2, n4 3, n5 4, "f" 5. "b" and "f" are known, and
    // n4 drops out once the group is active, which leaves n1, n3 and n5 to walk.
    const int n1 = Native(w1, "a");
    Native(w1, "b", false);
    const int n3 = Native(w2, "c");
    const int n4 = Native(w3, "d");
    const int n5 = Native(w4, "e");
    Native(w4, "f", false);
    for (int w : {w1, w2, w4})
        data->SetWordGroup(w, "g", true);
    EXPECT_EQ(data->CountNativesToLearn(), 4);
    ASSERT_TRUE(data->SetActiveGroups("g;"));
    EXPECT_EQ(data->CountNativesToLearn(), 3); // n4's word is outside the group

    // The order is the order of adding until something shuffles it.
    enum Op { Cur, Next, Peek, Prev, PrevPeek, Reset };
    struct Step
    {
        Op op;
        int result;
        int current; // GetCurrentNative afterwards
    };
    // A step that finds nothing gives -1 and leaves the cursor where it was: Prev on n1 stays on
    // n1, Next on n5 stays on n5. That is why PrevPeek straight after the failed Next still finds
    // n3.
    const std::vector<Step> steps = {
        {Cur, -1, -1},      {Prev, -1, -1},   {Peek, n1, -1},    {Next, n1, n1},  {Prev, -1, n1},
        {Next, n3, n3},     {Next, n5, n5},   {Next, -1, n5},    {Peek, -1, n5},  {PrevPeek, n3, n5},
        {Prev, n3, n3},     {Prev, n1, n1},   {Reset, -1, -1},   {Next, n1, n1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Reset returns nothing, so its row in the table expects this -1.
        int result = -1;
        switch (steps[i].op) {
        case Cur: result = data->GetCurrentNative(); break;
        case Next: result = data->NextNative(true); break;
        case Peek: result = data->NextNative(false); break;
        case Prev: result = data->PrevNative(true); break;
        case PrevPeek: result = data->PrevNative(false); break;
        case Reset: data->ResetNativeCursor(); break;
        }
        EXPECT_EQ(result, steps[i].result) << "step " << i;
        EXPECT_EQ(data->GetCurrentNative(), steps[i].current) << "step " << i;
    }
    EXPECT_NE(n4, -1);

    // Removals leave the cursor past the end of the order.
    data->NextNative(true);
    data->NextNative(true);
    // The steps ended on n1, so these three calls give n3, n5 and then nothing; the last one keeps
    // the cursor on n5.
    data->NextNative(true); // on n5, position 4
    ASSERT_TRUE(data->RemoveWord(w4));
    ASSERT_TRUE(data->RemoveWord(w3));
    ASSERT_EQ(NativeOrder().size(), 3u);
    EXPECT_EQ(data->GetCurrentNative(), -1);
    EXPECT_EQ(data->NextNative(true), -1);
    // The three entries left are n1, "b" and n3. Looking back from place 4, past the end, must
    // start at the last remaining place and not read beyond it.
    EXPECT_EQ(data->PrevNative(false), n3);
    data->Clear();
    EXPECT_EQ(data->GetCurrentNative(), -1);
    EXPECT_EQ(data->NextNative(true), -1);
    EXPECT_EQ(data->PrevNative(true), -1);
}

TEST_F(CDataOrders, WordCursorWalk)
{
    // Words take places in the order of adding: w1 to w4 at 0 to 3, bare at 4, known at 5. Index
    // -2 stands for the cursor; other indexes outside 0 to 5 give -1.
    const int w1 = Word("w1"), w2 = Word("w2"), w3 = Word("w3"), w4 = Word("w4");
    const int bare = Word("bare"), known = Word("known");
    for (int w : {w1, w2, w3, w4})
        Native(w, "x");
    Native(known, "k", false);
    ASSERT_EQ(data->GetWordAt(4), bare);
    EXPECT_EQ(data->CountNatives(bare), 0);

    EXPECT_EQ(data->GetWordAt(-2), -1);
    EXPECT_EQ(data->GetWordAt(0), w1);
    EXPECT_EQ(data->GetWordAt(5), known);
    EXPECT_EQ(data->GetWordAt(6), -1);
    EXPECT_EQ(data->GetWordAt(-1), -1);
    EXPECT_EQ(data->FindNextWordIndex(false, -1), 0);
    EXPECT_EQ(data->GetWordAt(-2), -1) << "a look without move keeps the cursor";

    std::vector<int> walked;
    // With -2 each search goes on from the cursor, and true moves it to the word found. The final
    // search finds none and must not move it.
    for (int id = data->GetNextWord(true, -2); id != -1; id = data->GetNextWord(true, -2))
        walked.push_back(id);
    EXPECT_EQ(walked, (std::vector<int>{w1, w2, w3, w4})) << "no word without entries, no known word";
    EXPECT_EQ(data->GetWordAt(-2), w4) << "the cursor stays on the last word found";
    data->ResetWordCursor();
    EXPECT_EQ(data->GetWordAt(-2), -1);

    data->SetWordGroup(w1, "g", true);
    data->SetWordGroup(w4, "g", true);
    ASSERT_TRUE(data->SetActiveGroups("g"));
    // The search starts after the given index: from 0 it passes w2 and w3, which are outside the
    // group, and stops at w4, place 3.
    EXPECT_EQ(data->FindNextWordIndex(false, 0), 3);
    EXPECT_EQ(data->GetNextWord(false, 3), -1);
    EXPECT_EQ(data->FindNextWordIndex(false, 99), -1);
}

namespace {

// A course with shared texts (synonyms across words), known entries, words
// without entries and a group, for the properties of the choice lists.
class ChoiceLists : public CDataOrders
{
protected:
    void SetUp() override
    {
        CDataOrders::SetUp();
        for (int i = 0; i < 40; ++i) {
            const int w = Word(wxString::Format("word%d", i));
            // Words 6, 13, 20, 27 and 34 stay bare and also outside the group, since the rest of
            // the loop is skipped.
            if (i % 7 == 6)
                continue; // no entries
            // Every fifth entry is known. Words 5, 25 and 35 get no other entry, so they have
            // nothing to learn.
            Native(w, wxString::Format("n%d", i), i % 5 != 0);
            if (i % 2 == 0)
                Native(w, wxString::Format("n%d", i + 1)); // the text of another word's entry
            // Word 2 thus has "n2" and "n3", and word 3 has "n3" too: each is a synonym the lists
            // must not offer against the other.
            if (i % 3 == 0)
                Native(w, "shared");
            if (i < 25)
                data->SetWordGroup(w, "g", true);
        }
    }

    std::set<wxString> TextsOf(int word)
    {
        std::set<wxString> texts;
        // A new position stands before the word's first entry; each successful call moves it to
        // the next one.
        LinkPosition position;
        while (data->NextNativeOf(position, word))
            texts.insert(FromUtf8(data->GetNativeText(position.Id())));
        return texts;
    }

    // Each list's common properties: at most count items, the right one once and
    // where the draw put it, no text twice, every wrong one active.
    void CheckList(const std::vector<ListItem>& items, const ListItem& right, int count, int r, bool nativeIds)
    {
        ASSERT_FALSE(items.empty());
        EXPECT_LE(static_cast<int>(items.size()), count);
        std::set<wxString> seen;
        int rightAt = -1;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(seen.insert(items[i].text).second) << "twice: " << items[i].text;
            if (items[i].id == right.id) {
                EXPECT_EQ(rightAt, -1);
                rightAt = static_cast<int>(i);
                EXPECT_EQ(items[i].text, right.text);
            } else {
                // Being active is a property of words, so a native id is first turned into the id
                // of its word.
                const int word = nativeIds ? data->GetNativeWordId(items[i].id) : items[i].id;
                EXPECT_TRUE(data->IsWordActive(word));
            }
        }
        // The draw r lies between 1 and count and counts places from the end: with count 8, r 8 is
        // place 0 and r 3 is place 5. A list too short to reach that place has the right item
        // last, so four items give place 3.
        EXPECT_EQ(rightAt, std::min(count - r, static_cast<int>(items.size()) - 1));
    }
};

} // namespace

TEST_F(ChoiceLists, NativeChoicesOverManySeeds)
{
    for (bool group : {false, true}) {
        data->SetActiveGroups(group ? "g" : "");
        for (unsigned seed = 1; seed <= 150; ++seed) {
            std::srand(seed * 31);
            data->ShuffleNatives();
            const int asked = data->NextNative(true);
            ASSERT_NE(asked, -1);
            const int word = data->GetNativeWordId(asked);
            const std::vector<int> order = NativeOrder();
            const int count = 1 + static_cast<int>(seed % 8);

            const int r = RandAfter(seed, 0) % count + 1;
            // One draw for the place and size - 1 for the shuffle make as many draws as the order
            // has entries.
            const int nextRand = RandAfter(seed, static_cast<int>(order.size()));
            std::srand(seed);
            const std::vector<ListItem> items = data->CollectNativeChoices(word, asked, count);
            EXPECT_EQ(std::rand(), nextRand) << "one draw and one shuffle of the copy";

            CheckList(items, {FromUtf8(data->GetNativeText(asked)), asked}, count, r, true);
            // Another translation of the asked word would be a second right answer, so none may
            // stand among the wrong ones.
            const std::set<wxString> own = TextsOf(word);
            for (const ListItem& item : items) {
                if (item.id != asked) {
                    EXPECT_EQ(own.count(item.text), 0u) << "a translation of the asked word: " << item.text;
                }
            }
            // Unlike the word choices below, this list is drawn from a shuffled copy, so the walk
            // through the natives can go on from the asked entry.
            EXPECT_EQ(NativeOrder(), order);
            EXPECT_EQ(data->GetCurrentNative(), asked);
        }
    }
}

TEST_F(ChoiceLists, WordChoicesOverManySeeds)
{
    for (bool group : {false, true}) {
        data->SetActiveGroups(group ? "g" : "");
        for (unsigned seed = 1; seed <= 150; ++seed) {
            std::srand(seed * 17);
            data->ShuffleNatives();
            const int asked = data->NextNative(true);
            ASSERT_NE(asked, -1);
            const int word = data->GetNativeWordId(asked);
            const wxString askedText = FromUtf8(data->GetNativeText(asked));
            const int count = 1 + static_cast<int>(seed % 8);

            const std::vector<int> before = WordOrder();
            std::srand(seed);
            // The place is drawn first and the shuffle uses the values after it; swapping these
            // two lines would change both expectations.
            const int r = std::rand() % count + 1;
            const std::vector<int> expectedOrder = ReferenceShuffle(before);
            // Puts the cursor on a word, so that the -1 checked at the end shows that the call
            // reset it.
            data->GetNextWord(true, -2);
            std::srand(seed);
            const std::vector<ListItem> items = data->CollectWordChoices(asked, count);

            CheckList(items, {FromUtf8(data->GetWordText(word)), word}, count, r, false);
            for (const ListItem& item : items) {
                if (item.id != word) {
                    EXPECT_EQ(data->FindNative(item.id, ToUtf8(askedText)), -1) << "a synonym offered: " << item.text;
                }
            }
            // Here the word order itself is shuffled, not a copy.
            EXPECT_EQ(WordOrder(), expectedOrder);
            EXPECT_EQ(data->GetWordAt(-2), -1);
        }
    }
}

TEST_F(CDataOrders, ChoiceListsWithFewCandidatesOrFewAnswers)
{
    const int a = Word("a"), b = Word("b"), c = Word("c"), d = Word("d");
    const int right = Native(a, "one");
    Native(a, "uno");
    Native(b, "two");
    Native(c, "three", false); // known entries may be offered
    Native(d, "four");
    Native(d, "uno"); // the text of a translation of a: never offered

    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        const int r = std::rand() % 8 + 1;
        std::srand(seed);
        const std::vector<ListItem> items = data->CollectNativeChoices(a, right, 8);
        ASSERT_EQ(items.size(), 4u);
        // Only "one", "two", "three" and "four" qualify, so r 6 gives place 2, while r 2 would
        // give place 6 and ends at the last place, 3.
        const size_t expectedAt = 8 - r <= 3 ? static_cast<size_t>(8 - r) : 3u;
        EXPECT_EQ(items[expectedAt].id, right) << "seed " << seed;
        for (const ListItem& item : items)
            EXPECT_NE(item.text, "uno");
    }

    // One answer: the right one alone, after a single draw and before the shuffle.
    const int nextRand = RandAfter(5, 1 + 5);
    std::srand(5);
    std::vector<ListItem> one = data->CollectNativeChoices(a, right, 1);
    EXPECT_EQ(std::rand(), nextRand);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].id, right);
    one = data->CollectWordChoices(right, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].id, a);
    EXPECT_EQ(one[0].text, "a");

    // Fewer than one answer asked: an empty list and no draw at all.
    for (int count : {0, -3}) {
        // The seed's first value must still be next after both calls, so neither may touch the
        // generator.
        const int untouched = RandAfter(9, 0);
        std::srand(9);
        EXPECT_TRUE(data->CollectNativeChoices(a, right, count).empty());
        EXPECT_TRUE(data->CollectWordChoices(right, count).empty());
        EXPECT_EQ(std::rand(), untouched);
    }

    // An unknown entry: the right item has an empty text and no word.
    const std::vector<ListItem> unknown = data->CollectWordChoices(999, 8);
    ASSERT_FALSE(unknown.empty());
    // Exactly one item has id -1, the right one; the others are real words.
    EXPECT_EQ(std::count_if(unknown.begin(), unknown.end(), [](const ListItem& i) { return i.id == -1; }), 1);
}
