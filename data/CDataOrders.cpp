// The learning orders, their cursors and the multiple-choice lists.
#include "data/CData.h"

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

void CData::ShuffleWords()
{
    ShuffleOrder(m_wordOrder);
    m_wordCursor = -1;
}

void CData::ShuffleNatives()
{
    ShuffleOrder(m_nativeOrder);
    m_nativeCursor = -1;
}

void CData::ResetWordCursor()
{
    m_wordCursor = -1;
}

void CData::ResetNativeCursor()
{
    m_nativeCursor = -1;
}

int CData::GetWordAt(int index) const
{
    const int position = index == -2 ? m_wordCursor : index;
    if (position < 0 || position >= static_cast<int>(m_wordOrder.size()))
        return -1;
    return m_wordOrder[position];
}

int CData::GetCurrentNative() const
{
    if (m_nativeCursor < 0 || m_nativeCursor >= static_cast<int>(m_nativeOrder.size()))
        return -1;
    return m_nativeOrder[m_nativeCursor];
}

bool CData::IsToLearnAndActive(int nativeId) const
{
    // The slot and the word's flag are read in place: the walks below call
    // this for every entry of the order.
    if (nativeId <= 0 || static_cast<size_t>(nativeId) >= m_nativeSlots.size())
        return false;
    const NativeSlot& slot = m_nativeSlots[static_cast<size_t>(nativeId)];
    if (!slot.present || !slot.toLearn)
        return false;
    return m_activeGroups.empty() || m_inActiveGroup[static_cast<size_t>(slot.foreignId)] != 0;
}

// The next entry to learn from the cursor in the order's direction (+1 or -1).
// A cursor left past the end by removals finds nothing further on, and
// stepping back from it starts at the last entry.
int CData::StepNative(int direction, bool move)
{
    const int size = static_cast<int>(m_nativeOrder.size());
    int position = direction > 0 ? (m_nativeCursor < -1 ? 0 : m_nativeCursor + 1) : std::min(m_nativeCursor, size) - 1;
    for (; position >= 0 && position < size; position += direction) {
        const int id = m_nativeOrder[position];
        if (IsToLearnAndActive(id)) {
            if (move)
                m_nativeCursor = position;
            return id;
        }
    }
    return -1;
}

int CData::NextNative(bool move)
{
    return StepNative(1, move);
}

int CData::PrevNative(bool move)
{
    return StepNative(-1, move);
}

int CData::FindNextWordIndex(bool move, int start)
{
    const int from = start == -2 ? m_wordCursor : start;
    const int size = static_cast<int>(m_wordOrder.size());
    for (int position = from < -1 ? 0 : from + 1; position < size; ++position) {
        const int id = m_wordOrder[position];
        if (IsWordToLearn(id) && IsWordActive(id)) {
            if (move)
                m_wordCursor = position;
            return position;
        }
    }
    return -1;
}

int CData::GetNextWord(bool move, int start)
{
    const int position = FindNextWordIndex(move, start);
    return position < 0 ? -1 : m_wordOrder[position];
}

std::vector<char> CData::ActiveWordFlags() const
{
    const size_t size = static_cast<size_t>(m_lastWordId) + 1;
    if (m_activeGroups.empty())
        return std::vector<char>(size, 1);
    std::vector<char> flags(m_inActiveGroup);
    flags.resize(size, 0);
    return flags;
}

int CData::CountNativesToLearn() const
{
    const std::vector<char> active = ActiveWordFlags();
    int count = 0;
    for (const NativeSlot& slot : m_nativeSlots) {
        const int word = slot.foreignId;
        if (slot.present && slot.toLearn && word >= 0 && word <= m_lastWordId && active[word])
            ++count;
    }
    return count;
}

std::vector<ListItem> CData::CollectNativeChoices(int foreignId, int rightNativeId, int count) const
{
    if (count < 1)
        return {};
    const ListItem right{FromUtf8(GetNativeText(rightNativeId)), rightNativeId};

    TextSet used;
    if (const WordRecord* word = FindWordRecord(foreignId)) {
        for (int id : word->natives)
            used.insert(Bytes(m_nativeTexts[static_cast<size_t>(id)]));
    }

    const int r = std::rand() % count + 1;
    std::vector<int> order = m_nativeOrder;
    ShuffleOrder(order);

    return PlaceChoices(order, right, count, r, [&](int id, ListItem& item) {
        // The activity test goes first: most candidates fail it while groups
        // are active, and it needs no look-up of the entry itself.
        const NativeSlot* slot = FindNativeSlot(id);
        if (slot == nullptr || !IsWordActive(slot->foreignId))
            return false;
        const std::string_view text = Bytes(m_nativeTexts[static_cast<size_t>(id)]);
        if (!used.insert(text).second)
            return false;
        item = {FromUtf8(text), id};
        return true;
    });
}

std::vector<ListItem> CData::CollectWordChoices(int nativeId, int count)
{
    if (count < 1)
        return {};
    const ListItem right{FromUtf8(GetNativeWordText(nativeId)), GetNativeWordId(nativeId)};
    const bool known = HasNative(nativeId);
    const std::string_view asked = known ? Bytes(m_nativeTexts[static_cast<size_t>(nativeId)]) : std::string_view();

    TextSet used;
    used.insert(known ? Bytes(m_words[static_cast<size_t>(right.id)].text) : std::string_view());

    const int r = std::rand() % count + 1;
    ShuffleWords();

    return PlaceChoices(m_wordOrder, right, count, r, [&](int id, ListItem& item) {
        // The activity test goes first: it needs no look-up of the word itself.
        if (!IsWordActive(id))
            return false;
        const WordRecord* word = FindWordRecord(id);
        if (word == nullptr || !used.insert(Bytes(word->text)).second)
            return false;
        // A synonym of the right word would be a second right answer.
        if (FindNativeBytes(id, asked) >= 0)
            return false;
        item = {FromUtf8(Bytes(word->text)), id};
        return true;
    });
}
