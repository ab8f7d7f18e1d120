#include "learn/core/SpellingCheck.h"

#include <algorithm>

SpellingCheck SpellingCheck::Of(const wxString& typed, const wxString& target)
{
    SpellingCheck check;
    check.text = typed;
    if (check.text.empty())
        return check;

    const size_t last = check.text.length() - 1;
    if (check.text[last] == ' ' && last < target.length() && target[last] != ' ') {
        check.text[last] = target[last];
        check.colour = Colour::Blue;
        check.helped = true;
    }

    if (check.text == target) {
        check.colour = Colour::Green;
        check.completed = true;
        return check;
    }

    // Cut back to the longest agreeing beginning in one pass: a pasted text can
    // be long, and removing one character at a time would compare it again
    // and again.
    size_t agree = 0;
    const size_t shorter = std::min(check.text.length(), target.length());
    while (agree < shorter && check.text[agree] == target[agree])
        ++agree;
    if (agree < check.text.length()) {
        check.text.Truncate(agree);
        check.colour = Colour::Red;
        check.cutBack = true;
    }
    return check;
}
