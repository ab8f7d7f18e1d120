#include "games/core/GameWords.h"

#include "data/CData.h"

std::vector<int> UsableWordIds(CData& data)
{
    std::vector<int> ids;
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
            if (restarted)
                return -1;
            data.ResetWordCursor();
            id = data.GetNextWord(true, -2);
            if (id == -1)
                return -1;
            restarted = true;
        }
        const size_t length = FromUtf8(data.GetWordText(id)).length();
        if (length >= minLength && length <= maxLength)
            return id;
        id = data.GetNextWord(true, -2);
    }
}
