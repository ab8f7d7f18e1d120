#include "data/LearningOrders.h"

#include "data/CourseRecords.h"
#include "data/CourseText.h"
#include "data/engine/ReserveMore.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

// For i = 1 .. n-1 swap element i with element rand() % (i + 1): n - 1 calls
// of rand(), none for an order of 0 or 1 element.
void ShuffleOrder(std::vector<int>& order)
{
    for (size_t i = 1; i < order.size(); ++i) {
        const size_t j = static_cast<size_t>(std::rand()) % (i + 1);
        std::swap(order[i], order[j]);
    }
}

// Texts as the course holds them: the same texts exactly when the strings are.
using TextSet = std::unordered_set<std::string_view>;

// Fills up to count answers from the candidates of order: the right answer goes
// in when r places are left (or last, when the candidates run out first), and
// take(id, item) gives the item of each candidate that may be offered.
template <typename Take>
std::vector<ListItem> PlaceChoices(const std::vector<int>& order, const ListItem& right, int count, int r, Take take)
{
    std::vector<ListItem> items;
    int remaining = count;
    bool placed = false;
    size_t i = 0;
    while (remaining > 0 && i < order.size()) {
        if (remaining == r) {
            items.push_back(right);
            --remaining;
            placed = true;
            continue;
        }
        ListItem item;
        if (take(order[i++], item)) {
            items.push_back(item);
            --remaining;
        }
    }
    if (!placed)
        items.push_back(right);
    return items;
}

} // namespace

void LearningOrders::ShuffleWords()
{
    ShuffleOrder(m_wordOrder);
    m_wordCursor = -1;
}

void LearningOrders::ShuffleNatives()
{
    ShuffleOrder(m_nativeOrder);
    m_nativeCursor = -1;
}

void LearningOrders::ResetWordCursor()
{
    m_wordCursor = -1;
}

void LearningOrders::ResetNativeCursor()
{
    m_nativeCursor = -1;
}

int LearningOrders::GetWordAt(int index) const
{
    const int position = index == -2 ? m_wordCursor : index;
    if (position < 0 || position >= static_cast<int>(m_wordOrder.size()))
        return -1;
    return m_wordOrder[position];
}

int LearningOrders::GetCurrentNative() const
{
    if (m_nativeCursor < 0 || m_nativeCursor >= static_cast<int>(m_nativeOrder.size()))
        return -1;
    return m_nativeOrder[m_nativeCursor];
}

// The next entry to learn from the cursor in the order's direction (+1 or -1).
// A cursor left past the end by removals finds nothing further on, and
// stepping back from it starts at the last entry.
int LearningOrders::StepNative(int direction, bool move)
{
    const int size = static_cast<int>(m_nativeOrder.size());
    int position = direction > 0 ? (m_nativeCursor < -1 ? 0 : m_nativeCursor + 1) : std::min(m_nativeCursor, size) - 1;
    for (; position >= 0 && position < size; position += direction) {
        const int id = m_nativeOrder[position];
        if (m_records.IsToLearnAndActive(id)) {
            if (move)
                m_nativeCursor = position;
            return id;
        }
    }
    return -1;
}

int LearningOrders::NextNative(bool move)
{
    return StepNative(1, move);
}

int LearningOrders::PrevNative(bool move)
{
    return StepNative(-1, move);
}

int LearningOrders::FindNextWordIndex(bool move, int start)
{
    const int from = start == -2 ? m_wordCursor : start;
    const int size = static_cast<int>(m_wordOrder.size());
    for (int position = from < -1 ? 0 : from + 1; position < size; ++position) {
        const int id = m_wordOrder[position];
        if (m_records.IsWordToLearn(id) && m_records.IsWordActive(id)) {
            if (move)
                m_wordCursor = position;
            return position;
        }
    }
    return -1;
}

int LearningOrders::GetNextWord(bool move, int start)
{
    const int position = FindNextWordIndex(move, start);
    return position < 0 ? -1 : m_wordOrder[position];
}

int LearningOrders::CountNativesToLearn() const
{
    const std::vector<char> active = m_records.ActiveWordFlags();
    const int lastWordId = m_records.LastWordId();
    int count = 0;
    for (const NativeSlot& slot : m_records.NativeSlots()) {
        const int word = slot.foreignId;
        if (slot.present && slot.toLearn && word >= 0 && word <= lastWordId && active[word])
            ++count;
    }
    return count;
}

std::vector<ListItem> LearningOrders::CollectNativeChoices(int foreignId, int rightNativeId, int count) const
{
    if (count < 1)
        return {};
    const ListItem right{FromUtf8(m_records.NativeText(rightNativeId)), rightNativeId};

    TextSet used;
    LinkPosition native;
    while (m_records.NextNativeOf(native, foreignId))
        used.insert(m_records.NativeText(native.Id()));

    const int r = std::rand() % count + 1;
    std::vector<int> order = m_nativeOrder;
    ShuffleOrder(order);

    return PlaceChoices(order, right, count, r, [&](int id, ListItem& item) {
        // The activity test goes first: most candidates fail it while groups
        // are active, and it needs no look-up of the entry itself.
        const NativeSlot* slot = m_records.FindNativeSlot(id);
        if (slot == nullptr || !m_records.IsWordActive(slot->foreignId))
            return false;
        const std::string_view text = m_records.NativeText(id);
        if (!used.insert(text).second)
            return false;
        item = {FromUtf8(text), id};
        return true;
    });
}

std::vector<ListItem> LearningOrders::CollectWordChoices(int nativeId, int count)
{
    if (count < 1)
        return {};
    const NativeSlot* slot = m_records.FindNativeSlot(nativeId);
    const int rightWord = slot ? slot->foreignId : -1;
    const ListItem right{FromUtf8(m_records.WordText(rightWord)), rightWord};
    const std::string_view asked = m_records.NativeText(nativeId);

    TextSet used;
    used.insert(m_records.WordText(rightWord));

    const int r = std::rand() % count + 1;
    ShuffleWords();

    return PlaceChoices(m_wordOrder, right, count, r, [&](int id, ListItem& item) {
        // The activity test goes first: it needs no look-up of the word itself.
        if (!m_records.IsWordActive(id) || !m_records.HasWord(id))
            return false;
        const std::string_view text = m_records.WordText(id);
        if (!used.insert(text).second)
            return false;
        // A synonym of the right word would be a second right answer.
        if (m_records.FindNative(id, asked) >= 0)
            return false;
        item = {FromUtf8(text), id};
        return true;
    });
}

void LearningOrders::Clear()
{
    m_wordOrder.clear();
    m_nativeOrder.clear();
}

void LearningOrders::Reserve(size_t words, size_t natives)
{
    ReserveMore(m_wordOrder, words);
    ReserveMore(m_nativeOrder, natives);
}

void LearningOrders::AddWords(int first, int last)
{
    for (int id = first; id <= last; ++id)
        m_wordOrder.push_back(id);
}

void LearningOrders::AddNatives(int first, int last)
{
    for (int id = first; id <= last; ++id)
        m_nativeOrder.push_back(id);
}

namespace {

void EraseFromOrder(std::vector<int>& order, int id)
{
    auto it = std::find(order.begin(), order.end(), id);
    if (it != order.end())
        order.erase(it);
}

} // namespace

void LearningOrders::RemoveWord(int foreignId)
{
    EraseFromOrder(m_wordOrder, foreignId);
}

void LearningOrders::RemoveNative(int nativeId)
{
    EraseFromOrder(m_nativeOrder, nativeId);
}

void LearningOrders::RemoveDroppedNatives()
{
    m_nativeOrder.erase(std::remove_if(m_nativeOrder.begin(), m_nativeOrder.end(),
                                       [this](int id) { return !m_records.HasNative(id); }),
                        m_nativeOrder.end());
}
