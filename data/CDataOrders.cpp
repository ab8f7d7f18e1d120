// The learning orders, their cursors and the multiple-choice lists.
#include "data/CData.h"

#include <wx/hashmap.h>

#include <algorithm>
#include <cstdlib>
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

using TextSet = std::unordered_set<wxString, wxStringHash, wxStringEqual>;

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
    const NativeSlot* slot = FindNativeSlot(nativeId);
    return slot != nullptr && slot->toLearn && IsWordActive(slot->foreignId);
}

int CData::NextNative(bool move)
{
    const int size = static_cast<int>(m_nativeOrder.size());
    // A cursor left past the end by removals finds nothing further on.
    for (int position = m_nativeCursor < -1 ? 0 : m_nativeCursor + 1; position < size; ++position) {
        const int id = m_nativeOrder[position];
        if (IsToLearnAndActive(id)) {
            if (move)
                m_nativeCursor = position;
            return id;
        }
    }
    return -1;
}

int CData::PrevNative(bool move)
{
    const int size = static_cast<int>(m_nativeOrder.size());
    for (int position = std::min(m_nativeCursor, size) - 1; position >= 0; --position) {
        const int id = m_nativeOrder[position];
        if (IsToLearnAndActive(id)) {
            if (move)
                m_nativeCursor = position;
            return id;
        }
    }
    return -1;
}

int CData::FindNextWordIndex(bool move, int start)
{
    const int from = start == -2 ? m_wordCursor : start;
    const int size = static_cast<int>(m_wordOrder.size());
    for (int position = from < -1 ? 0 : from + 1; position < size; ++position) {
        const int id = m_wordOrder[position];
        if (IsWordToLearn(id, true) && IsWordActive(id)) {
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
    const bool all = m_activeGroups.empty();
    std::vector<char> flags(static_cast<size_t>(m_lastWordId) + 1, all ? 1 : 0);
    if (!all) {
        // One walk over the memberships instead of a look-up per word, and a
        // flag per group instead of a look-up per membership.
        std::vector<char> activeGroup(static_cast<size_t>(m_lastGroupId) + 1, 0);
        for (int groupId : m_activeGroups) {
            if (groupId >= 0 && groupId <= m_lastGroupId)
                activeGroup[static_cast<size_t>(groupId)] = 1;
        }
        for (const auto& membership : m_wordGroups) {
            const int word = membership.first;
            const int group = membership.second;
            if (word >= 0 && word <= m_lastWordId && group >= 0 && group <= m_lastGroupId && activeGroup[group])
                flags[word] = 1;
        }
    }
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
    const ListItem right{GetNativeText(rightNativeId), rightNativeId};

    TextSet used;
    LinkPosition position;
    while (NextNativeOf(position, foreignId))
        used.insert(GetNativeText(position.Id()));

    const int r = std::rand() % count + 1;
    std::vector<int> order = m_nativeOrder;
    ShuffleOrder(order);

    return PlaceChoices(order, right, count, r, [&](int id, ListItem& item) {
        // The activity test goes first: most candidates fail it while groups
        // are active, and it needs no look-up of the entry itself.
        const NativeSlot* slot = FindNativeSlot(id);
        if (slot == nullptr || !IsWordActive(slot->foreignId))
            return false;
        auto entry = m_natives.find(id);
        if (entry == m_natives.end() || !used.insert(entry->second.text).second)
            return false;
        item = {entry->second.text, id};
        return true;
    });
}

std::vector<ListItem> CData::CollectWordChoices(int nativeId, int count)
{
    if (count < 1)
        return {};
    const ListItem right{GetNativeWordText(nativeId), GetNativeWordId(nativeId)};
    const wxString asked = GetNativeText(nativeId);

    TextSet used;
    used.insert(right.text);

    const int r = std::rand() % count + 1;
    ShuffleWords();

    return PlaceChoices(m_wordOrder, right, count, r, [&](int id, ListItem& item) {
        // The activity test goes first: it needs no look-up of the word itself.
        if (!IsWordActive(id))
            return false;
        auto word = m_words.find(id);
        if (word == m_words.end() || !used.insert(word->second.text).second)
            return false;
        // A synonym of the right word would be a second right answer.
        if (FindNative(id, asked) >= 0)
            return false;
        item = {word->second.text, id};
        return true;
    });
}
