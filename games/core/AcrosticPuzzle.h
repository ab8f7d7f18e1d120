#pragma once

#include <wx/string.h>

#include <vector>

class CData;

// An Acrostics puzzle: a key word whose characters, read down, start the rows
// and, read up, end them, and for each row another usable word of the course
// with those first and last characters. Characters are code points and every
// comparison is exact.
class AcrosticPuzzle
{
public:
    // Reshuffles the course's foreign-word order and tries the usable words
    // after the cursor as key words, one after the other, until one has a
    // word for every row; words with a space or a hyphen are never keys. The
    // row words differ from each other and from the key; each row takes the
    // first fitting word of the order. The cursor stays on the last key
    // candidate taken. False, and an empty puzzle, when no key fits.
    bool Search(CData& data);

    // Whether the course's usable words give no puzzle but this one: no other
    // key fits, and each of this key's rows has no other word to take.
    bool IsTheOnlyPuzzle(CData& data) const;

    const wxString& GetKeyWord() const { return m_keyWord; }
    int GetKeyId() const { return m_keyId; }
    const std::vector<int>& GetRowWords() const { return m_rowWords; }
    size_t RowCount() const { return m_rowWords.size(); }
    // The letters of row (below RowCount()).
    wxUniChar FirstLetter(size_t row) const { return m_keyWord[row]; }
    wxUniChar LastLetter(size_t row) const { return m_keyWord[m_keyWord.length() - 1 - row]; }

    // What the learner types for a row word: all but its first and last characters.
    static wxString MiddleOf(const wxString& word);

private:
    wxString m_keyWord;
    int m_keyId = -1;
    std::vector<int> m_rowWords;
};
