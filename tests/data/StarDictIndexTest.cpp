/*
 * Feeds hand-built index bytes to StarDictIndex and compares the entries it yields with an
 * expected string. Each case builds its bytes with the append helpers or by hand, and ReadAll
 * flattens whatever Next returns into one line of text. The cases cover whole entries, input that
 * stops partway through an entry, and headwords on both sides of the 255-byte limit.
 */
#include "dictionary/core/StarDictIndex.h"
#include "tests/support/StarDictBytes.h"

#include <gtest/gtest.h>

using StarDictBytes::AppendEntry;
using StarDictBytes::AppendNumber;

namespace {

// The entries read, as "headword@offset+size" joined by "|".
std::string ReadAll(const std::string& bytes)
{
    StarDictIndex index(bytes.data(), bytes.size());
    StarDictIndex::Entry e;
    std::string out;
    while (index.Next(e)) {
        // Even an empty headword adds "@3+4", so out is empty only before the first entry.
        if (!out.empty())
            out += "|";
        out += std::string(e.headword, e.length) + "@" + std::to_string(e.offset) + "+" + std::to_string(e.size);
    }
    EXPECT_FALSE(index.Next(e)); // stays at the end
    return out;
}

} // namespace

TEST(StarDictIndex, ReadsBoundedEntries)
{
    const std::string longest(255, 'x');
    const std::string tooLong(256, 'y');
    struct Case
    {
        const char* what;
        std::string bytes;
        std::string expected;
    };
    std::vector<Case> cases;
    {
        std::string b;
        AppendEntry(b, "a", 1, 2);
        // Four different bytes expose a wrong byte order, and the all-ones offset exposes a signed
        // read.
        AppendEntry(b, "b", 0xFFFFFFFFu, 0x01020304u);
        cases.push_back({"two entries", b, "a@1+2|b@4294967295+16909060"});
    }
    cases.push_back({"empty", "", ""});
    {
        std::string b;
        AppendEntry(b, "a", 1, 2);
        b += "cut";
        cases.push_back({"headword without its 0 byte at the end", b, "a@1+2"});
    }
    {
        std::string b;
        AppendEntry(b, "a", 1, 2);
        b += std::string("b\0\0\0\0\0\0\0", 8); // one byte short
        cases.push_back({"numbers cut short", b, "a@1+2"});
    }
    {
        std::string b;
        AppendEntry(b, "", 3, 4);
        cases.push_back({"empty headword is an entry", b, "@3+4"});
    }
    {
        std::string b;
        AppendEntry(b, longest, 5, 6);
        cases.push_back({"255-byte headword", b, longest + "@5+6"});
    }
    {
        std::string b;
        // At 260 bytes, the 0 byte lies well past the limit, so the reader must search for it,
        // then step over both numbers to reach "next".
        AppendEntry(b, tooLong + "tail", 5, 6);
        AppendEntry(b, "next", 7, 8);
        cases.push_back({"damaged entry passed over", b, "next@7+8"});
    }
    {
        std::string b;
        AppendEntry(b, "a", 1, 1);
        b += tooLong;
        cases.push_back({"damaged entry without a 0 byte", b, "a@1+1"});
    }
    {
        std::string b = tooLong;
        b += '\0';
        // Only one of the two numbers follows, so skipping this entry runs into the end of the
        // data.
        AppendNumber(b, 9);
        cases.push_back({"damaged entry cut short", b, ""});
    }
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.bytes), c.expected) << c.what;
}
