#include "games/core/AcrosticPuzzle.h"

#include "data/CData.h"
#include "games/core/GameWords.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace {

using LetterPair = std::uint64_t;

LetterPair PairOf(wxUniChar first, wxUniChar last)
{
    return (static_cast<LetterPair>(first.GetValue()) << 32) | static_cast<LetterPair>(last.GetValue());
}

bool CanBeKey(const wxString& text)
{
    return !text.empty() && text.find(' ') == wxString::npos && text.find('-') == wxString::npos;
}

// Fills the rows for key the plain way: each row walks the usable words of the
// order from its beginning and takes the first that fits. Gives up (false,
// budgetSpent) once it has looked at more than budget words, so that a key
// that cannot fit costs no more than a walk or two.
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
            const wxString text = data.GetWordText(id);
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

// The usable words of the order by their first and last characters, each list
// in the order's sequence. A row of a pair takes the list's next word that is
// not the key: the words of a pair fit only the rows of that pair, so this is
// the first fit of the plain walk.
class PairIndex
{
public:
    explicit PairIndex(CData& data)
    {
        for (int id : UsableWordIds(data)) {
            const wxString text = data.GetWordText(id);
            if (!text.empty())
                m_lists[PairOf(text[0], text.Last())].push_back(id);
        }
    }

    bool FillRows(int keyId, const wxString& key, std::vector<int>& rows) const
    {
        const size_t n = key.length();
        std::unordered_map<LetterPair, size_t> taken;
        rows.clear();
        for (size_t i = 0; i < n; ++i) {
            const LetterPair pair = PairOf(key[i], key[n - 1 - i]);
            const auto list = m_lists.find(pair);
            if (list == m_lists.end())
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

private:
    std::unordered_map<LetterPair, std::vector<int>> m_lists;
};

} // namespace

bool AcrosticPuzzle::Search(CData& data)
{
    data.ShuffleWords();
    m_keyWord.clear();
    m_keyId = -1;
    m_rowWords.clear();

    // The first key is tried the plain way, which is quick when it fits; the
    // index costs one walk over the course and pays once keys fail.
    std::unique_ptr<PairIndex> index;
    bool first = true;
    std::vector<int> rows;
    for (int keyId = data.GetNextWord(true, -2); keyId != -1; keyId = data.GetNextWord(true, -2)) {
        const wxString key = data.GetWordText(keyId);
        if (!CanBeKey(key))
            continue;
        bool fits = false;
        bool budgetSpent = !first;
        if (first) {
            first = false;
            fits = FillRowsByWalking(data, keyId, key, data.GetWordOrder().size(), rows, budgetSpent);
        }
        if (budgetSpent) {
            if (!index)
                index = std::make_unique<PairIndex>(data);
            fits = index->FillRows(keyId, key, rows);
        }
        if (fits) {
            m_keyWord = key;
            m_keyId = keyId;
            m_rowWords = rows;
            return true;
        }
    }
    return false;
}

wxString AcrosticPuzzle::MiddleOf(const wxString& word)
{
    return word.length() <= 2 ? wxString() : word.Mid(1, word.length() - 2);
}
