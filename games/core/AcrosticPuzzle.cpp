#include "games/core/AcrosticPuzzle.h"

#include "data/CData.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

using LetterPair = std::uint64_t;

LetterPair PairOf(wxUniChar first, wxUniChar last)
{
    return (static_cast<LetterPair>(first.GetValue()) << 32) | static_cast<LetterPair>(last.GetValue());
}

// Read in the course's UTF-8, where a space or a hyphen is never part of
// another character: a long word is not converted to be passed over.
bool CanBeKey(std::string_view text)
{
    return !text.empty() && text.find(' ') == std::string_view::npos && text.find('-') == std::string_view::npos;
}

// Fills the rows for key the plain way: each row walks the usable words of the
// order from its beginning and takes the first that fits. Gives up (false,
// budgetSpent) once it has looked at more than budget words, so that a key
// that cannot fit costs only part of a walk.
bool FillRowsByWalking(CData& data, int keyId, const wxString& key, size_t budget, std::vector<int>& rows,
                       bool& budgetSpent)
{
    const size_t n = key.length();
    size_t looked = 0;
    rows.clear();
    budgetSpent = false;
    for (size_t i = 0; i < n; ++i) {
        const wxUniChar first = key[i];
        const wxUniChar last = key[n - 1 - i];
        int found = -1;
        for (int index = data.FindNextWordIndex(false, -1); index != -1; index = data.FindNextWordIndex(false, index)) {
            if (++looked > budget) {
                budgetSpent = true;
                return false;
            }
            const int id = data.GetWordAt(index);
            if (id == keyId)
                continue;
            const wxString text = FromUtf8(data.GetWordText(id));
            if (text.empty() || text[0] != first || text.Last() != last)
                continue;
            bool used = false;
            for (int row : rows)
                used = used || row == id;
            if (!used) {
                found = id;
                break;
            }
        }
        if (found == -1)
            return false;
        rows.push_back(found);
    }
    return true;
}

// A usable word of the order.
struct UsableWord
{
    int index; // in the order
    int id;
    wxString text;
    bool canBeKey;
};

// The usable words in the order's sequence, and their ids by first and last
// character, each list in the order's sequence too.
struct PairIndex
{
    std::vector<UsableWord> words;
    std::unordered_map<LetterPair, std::vector<int>> lists;
};

// The usable words with their texts. Which words are usable is asked in the
// order of their ids, where the course's records lie close together in
// memory: asked in the shuffled order, the same look-ups cost several times as
// much on a big course.
PairIndex IndexUsableWords(CData& data)
{
    const std::vector<int>& order = data.GetWordOrder();
    std::vector<int> ids(order);
    std::sort(ids.begin(), ids.end());
    const size_t idLimit = ids.empty() || ids.back() < 0 ? 0 : static_cast<size_t>(ids.back()) + 1;
    std::vector<char> usable(idLimit, 0);
    std::vector<char> keys(idLimit, 0);
    std::vector<wxString> texts(idLimit);
    for (int id : ids) {
        if (id >= 0 && data.IsWordToLearn(id) && data.IsWordActive(id)) {
            usable[static_cast<size_t>(id)] = 1;
            const std::string bytes = data.GetWordText(id);
            keys[static_cast<size_t>(id)] = CanBeKey(bytes) ? 1 : 0;
            texts[static_cast<size_t>(id)] = FromUtf8(bytes);
        }
    }

    PairIndex index;
    for (size_t position = 0; position < order.size(); ++position) {
        const int id = order[position];
        if (id < 0 || !usable[static_cast<size_t>(id)])
            continue;
        // Each id is in the order once: its text moves, a long one is not copied.
        index.words.push_back({static_cast<int>(position), id, std::move(texts[static_cast<size_t>(id)]),
                               keys[static_cast<size_t>(id)] != 0});
        const wxString& text = index.words.back().text;
        if (!text.empty())
            index.lists[PairOf(text[0], text.Last())].push_back(id);
    }
    return index;
}

// A row of a pair takes the pair's next word that is not the key: the words of
// a pair fit only the rows of that pair, so this is the plain walk's first fit.
bool FillRowsByIndex(const PairIndex& index, int keyId, const wxString& key, std::vector<int>& rows)
{
    const size_t n = key.length();
    std::unordered_map<LetterPair, size_t> taken;
    rows.clear();
    for (size_t i = 0; i < n; ++i) {
        const LetterPair pair = PairOf(key[i], key[n - 1 - i]);
        const auto list = index.lists.find(pair);
        if (list == index.lists.end())
            return false;
        size_t& next = taken[pair];
        const std::vector<int>& ids = list->second;
        while (next < ids.size() && ids[next] == keyId)
            ++next;
        if (next == ids.size())
            return false;
        rows.push_back(ids[next++]);
    }
    return true;
}

// How many rows of key need each pair of letters.
std::unordered_map<LetterPair, size_t> PairsNeeded(const wxString& key)
{
    std::unordered_map<LetterPair, size_t> needed;
    const size_t n = key.length();
    for (size_t i = 0; i < n; ++i)
        ++needed[PairOf(key[i], key[n - 1 - i])];
    return needed;
}

// The words of a pair that a key's rows may take: all but the key itself.
size_t WordsForRows(const PairIndex& index, LetterPair pair, const wxString& key)
{
    const auto list = index.lists.find(pair);
    if (list == index.lists.end())
        return 0;
    const bool keyHasPair = !key.empty() && PairOf(key[0], key.Last()) == pair;
    return list->second.size() - (keyHasPair ? 1 : 0);
}

} // namespace

bool AcrosticPuzzle::Search(CData& data)
{
    data.ShuffleWords();
    m_keyWord.clear();
    m_keyId = -1;
    m_rowWords.clear();

    // The first key is tried the plain way, which is quick when it fits; once
    // it has cost a good part of a walk, the index takes over.
    int keyId = data.GetNextWord(true, -2);
    while (keyId != -1 && !CanBeKey(data.GetWordText(keyId)))
        keyId = data.GetNextWord(true, -2);
    if (keyId == -1)
        return false;
    const wxString firstKey = FromUtf8(data.GetWordText(keyId));
    std::vector<int> rows;
    bool budgetSpent = false;
    if (FillRowsByWalking(data, keyId, firstKey, data.GetWordOrder().size() / 4 + 16, rows, budgetSpent)) {
        m_keyWord = firstKey;
        m_keyId = keyId;
        m_rowWords = rows;
        return true;
    }

    // The later keys come from the index's own list, from the first key on;
    // the cursor is moved once, onto the last key taken.
    const PairIndex index = IndexUsableWords(data);
    const std::vector<UsableWord>& words = index.words;
    size_t candidate = 0;
    while (candidate < words.size() && words[candidate].id != keyId)
        ++candidate;
    // The first key again when its walk was cut short, else the one after it.
    if (!budgetSpent)
        ++candidate;
    for (; candidate < words.size(); ++candidate) {
        const UsableWord& word = words[candidate];
        if (word.canBeKey && FillRowsByIndex(index, word.id, word.text, rows)) {
            data.FindNextWordIndex(true, word.index - 1);
            m_keyWord = word.text;
            m_keyId = word.id;
            m_rowWords = rows;
            return true;
        }
    }
    // Every later word was taken as a key and failed: the cursor rests on the last.
    if (!words.empty() && words.back().id != keyId)
        data.FindNextWordIndex(true, words.back().index - 1);
    return false;
}

bool AcrosticPuzzle::IsTheOnlyPuzzle(CData& data) const
{
    if (m_keyId == -1)
        return false;
    const PairIndex index = IndexUsableWords(data);
    // The same key with other rows: a pair with more words than rows.
    for (const auto& [pair, rows] : PairsNeeded(m_keyWord)) {
        if (WordsForRows(index, pair, m_keyWord) > rows)
            return false;
    }
    // Another key: every pair it needs has words enough.
    for (const UsableWord& word : index.words) {
        if (word.id == m_keyId || !word.canBeKey)
            continue;
        bool fits = true;
        for (const auto& [pair, rows] : PairsNeeded(word.text))
            fits = fits && WordsForRows(index, pair, word.text) >= rows;
        if (fits)
            return false;
    }
    return true;
}

wxString AcrosticPuzzle::MiddleOf(const wxString& word)
{
    return word.length() <= 2 ? wxString() : word.Mid(1, word.length() - 2);
}
