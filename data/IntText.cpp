/*
 * Turns decimal text into an int and back; one template reads both wide and byte texts, so the two
 * follow the same rules.
 */
#include "data/IntText.h"

#include <climits>

namespace {

template <typename Text> int ReadDecimal(const Text& text)
{
    auto it = text.begin();
    const auto end = text.end();
    while (it != end && (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\v' || *it == '\f'))
        ++it;
    bool negative = false;
    if (it != end && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    long long value = 0;
    for (; it != end && *it >= '0' && *it <= '9'; ++it) {
        value = value * 10 + (static_cast<long long>(*it) - '0');
        // Capped after each digit, so no number of digits overflows the long long. The cap is one
        // above INT_MAX because -2147483648 needs it; without a minus, 2147483648 comes down to
        // INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

} // namespace

int ReadInt(const wxString& text)
{
    return ReadDecimal(std::wstring_view(text.wc_str(), text.length()));
}

int ReadIntFromBytes(std::string_view text)
{
    return ReadDecimal(text);
}

wxString IntToText(int value)
{
    return wxString::Format("%d", value);
}
