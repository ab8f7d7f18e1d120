/*
 * Turns the words of a text into group memberships in theData. Both commands go through Collect,
 * which resets the results of the last run, filters the words and looks them up. Group then puts
 * the known words into one group, while AutoGroup shuffles them and cuts the shuffled list into
 * consecutive runs, one for each group.
 */
#include "dictionary/core/WordGrouping.h"

#include "data/CData.h"
#include "dictionary/core/TextWords.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>

// The group numbers are those of an x87 product: with 30 words in 10 groups
// the double nearest 1/3 times 3 stays just below 1, so group 1 gets 4 words.
static_assert(std::numeric_limits<long double>::digits == 64,
              "group numbering needs the 64-bit significand of long double");

// Only a reference is kept, so the filter must outlive this object.
WordGrouping::WordGrouping(const WordFilter& filter) : m_filter(filter)
{
}

int WordGrouping::GroupNumber(size_t index, size_t words, int groups)
{
    // Keep the double division before the wider product, or index 3 of those 30 words moves to
    // group 2.
    const double quotient = static_cast<double>(groups) / static_cast<double>(words);
    const long double product = static_cast<long double>(quotient) * static_cast<long double>(index);
    return static_cast<int>(product) + 1;
}

std::vector<WordGrouping::Known> WordGrouping::Collect(TextWords& words)
{
    m_count = 0;
    m_unknown.clear();
    m_newGroups.clear();
    std::vector<Known> known;
    // Each distinct word is looked up once: a long text repeats most words.
    std::unordered_map<wxString, int> seen;
    wxString word;
    while (words.Next(word)) {
        if (!m_filter.Apply(word))
            continue;
        auto found = seen.find(word);
        if (found == seen.end()) {
            const int id = theData->FindWord(ToUtf8(word));
            found = seen.emplace(word, id).first;
            if (id == -1)
                m_unknown.push_back(word);
            else
                known.push_back({id, word});
        }
        if (found->second != -1)
            ++m_count;
    }
    std::sort(m_unknown.begin(), m_unknown.end());
    return known;
}

void WordGrouping::Group(const wxString& text, const wxString& name)
{
    Group(TextWords(text), name);
}

void WordGrouping::AutoGroup(const wxString& text, const wxString& name, int groups)
{
    AutoGroup(TextWords(text), name, groups);
}

void WordGrouping::Group(TextWords words, const wxString& name)
{
    const std::string bytes = ToUtf8(name);
    int groupId = -1;
    theData->AddGroup(bytes, groupId);
    for (const Known& word : Collect(words))
        theData->SetWordGroup(word.id, bytes, true);
}

void WordGrouping::AutoGroup(TextWords words, const wxString& name, int groups)
{
    std::vector<Known> known = Collect(words);
    const size_t n = known.size();
    // A Fisher-Yates shuffle: each entry trades places with a random one at or before it.
    for (size_t i = 1; i < n; ++i)
        std::swap(known[i], known[static_cast<size_t>(rand()) % (i + 1)]);
    int lastNumber = 0;
    wxString groupName;
    std::string groupBytes;
    for (size_t i = 0; i < n; ++i) {
        // The numbers never fall as i grows, so a new number starts the next run. With more groups
        // than words some numbers are skipped: 2 words in 5 groups fill groups 1 and 3.
        const int number = GroupNumber(i, n, groups);
        if (number != lastNumber) {
            lastNumber = number;
            groupName = name + wxString::Format(" %d", number);
            groupBytes = ToUtf8(groupName);
            int groupId = -1;
            if (theData->AddGroup(groupBytes, groupId))
                m_newGroups.push_back(groupName);
        }
        theData->SetWordGroup(known[i].id, groupBytes, true);
    }
}
