/*
 * Walks the course's word order for the games, either listing all usable words or moving the
 * cursor to the next one of a suitable length.
 */
#include "games/core/GameWords.h"

#include "data/CData.h"

#include <algorithm>
#include <string>

namespace {

// The characters of a course text, counted in its UTF-8: a word of megabytes
// is not converted only to be measured.
size_t CharacterCount(const std::string& utf8)
{
    // Skips UTF-8 continuation bytes, whose top bits are 10, so a two-byte "é" counts once.
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::vector<int> UsableWordIds(CData& data)
{
    std::vector<int> ids;
    // Here -1 serves both as the start and as the end mark.
    for (int index = data.FindNextWordIndex(false, -1); index != -1; index = data.FindNextWordIndex(false, index))
        ids.push_back(data.GetWordAt(index));
    return ids;
}

int NextWordRestartingOnce(CData& data, size_t minLength, size_t maxLength)
{
    int id = data.GetNextWord(true, -2);
    bool restarted = false;
    for (;;) {
        if (id == -1) {
            // The second end of the order stops the search; without this flag, a course with no
            // word of fitting length would loop forever.
            if (restarted)
                return -1;
            data.ResetWordCursor();
            id = data.GetNextWord(true, -2);
            if (id == -1)
                return -1;
            restarted = true;
        }
        const size_t length = CharacterCount(data.GetWordText(id));
        if (length >= minLength && length <= maxLength)
            return id;
        id = data.GetNextWord(true, -2);
    }
}
