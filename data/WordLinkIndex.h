#pragma once

#include <wx/string.h>

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

// While a course is read: the native texts and the groups of each word that
// has many of them, so that a record of such a word is checked against the
// earlier ones at once instead of by a walk through all of them. A damaged or
// hostile file with one word of a hundred thousand entries would otherwise
// take many minutes; a word of ordinary size is never indexed.
class WordLinkIndex
{
public:
    // A word is indexed once it has this many entries, or memberships.
    static constexpr size_t IndexFrom = 32;

    // The indexed native texts of the word, null while it is not indexed.
    std::unordered_set<wxString>* NativeTexts(int foreignId);
    std::unordered_set<wxString>& IndexNativeTexts(int foreignId) { return m_natives[foreignId]; }
    // The indexed group ids of the word, null while it is not indexed.
    std::unordered_set<int>* Groups(int foreignId);
    std::unordered_set<int>& IndexGroups(int foreignId) { return m_groups[foreignId]; }

private:
    std::unordered_map<int, std::unordered_set<wxString>> m_natives;
    std::unordered_map<int, std::unordered_set<int>> m_groups;
};
