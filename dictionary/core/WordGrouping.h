#pragma once

#include "dictionary/core/TextWords.h"
#include "dictionary/core/WordFilter.h"

#include <wx/string.h>

#include <vector>

// One run of the Groups page's Group or Auto Group command over a text:
// the course's words found in it join groups, the others are collected.
class WordGrouping
{
public:
    explicit WordGrouping(const WordFilter& filter);

    // Creates the group name (an existing one receives more members) and
    // makes every course word of text a member.
    void Group(const wxString& text, const wxString& name);
    // Spreads the course words of text at random (rand()) over groups
    // numbered 1 to groups, named name followed by " " and the number.
    void AutoGroup(const wxString& text, const wxString& name, int groups);
    // The same over the words of a cutter, such as one over a UTF-8 text.
    void Group(TextWords words, const wxString& name);
    void AutoGroup(TextWords words, const wxString& name, int groups);

    // Occurrences of course words, repeats included.
    int Count() const { return m_count; }
    // The words the course does not know, each once, by character codes.
    const std::vector<wxString>& Unknown() const { return m_unknown; }
    // The groups Auto Group created, in the order it created them.
    const std::vector<wxString>& NewGroups() const { return m_newGroups; }

    // The group (1 to groups) of the word at index among words shuffled ones.
    static int GroupNumber(size_t index, size_t words, int groups);

private:
    struct Known
    {
        int id;
        wxString text;
    };

    // Cuts and filters text and looks every word up once; known words in the
    // order of their first occurrence.
    std::vector<Known> Collect(TextWords& words);

    const WordFilter& m_filter;
    int m_count = 0;
    std::vector<wxString> m_unknown;
    std::vector<wxString> m_newGroups;
};
