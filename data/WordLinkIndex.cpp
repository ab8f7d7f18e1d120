/*
 * Looks words up with find, because operator[] would add an empty set and make the word count as
 * indexed.
 */
#include "data/WordLinkIndex.h"

std::unordered_set<wxString>* WordLinkIndex::NativeTexts(int foreignId)
{
    const auto found = m_natives.find(foreignId);
    return found == m_natives.end() ? nullptr : &found->second;
}

std::unordered_set<int>* WordLinkIndex::Groups(int foreignId)
{
    const auto found = m_groups.find(foreignId);
    return found == m_groups.end() ? nullptr : &found->second;
}
