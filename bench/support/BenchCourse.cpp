/*
 * Builds the benches' course data through CData's own calls, drawing syllables and numbers from
 * one generator with a fixed seed. The draws form a single sequence, so adding, dropping or
 * reordering one changes everything generated after it. Words come first because their ids carry
 * the translations, expressions and group memberships that follow.
 */
#include "bench/support/BenchCourse.h"

#include "data/CData.h"
#include "bench/support/BenchRandom.h"

#include <cstdint>
#include <string>

namespace {

wxString Syllables(BenchRandom& rng, int count)
{
    static const char* const parts[] = {"ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "ze", "an",
                                        "el", "or", "ut", "ba", "de", "fi", "go", "hu", "ja", "ki"};
    wxString text;
    for (int i = 0; i < count; ++i)
        text += parts[rng.Next() % 20];
    return text;
}

} // namespace

void GenerateBenchCourse(CData& data)
{
    BenchRandom rng{12345};
    const int words = 100000;
    std::vector<int> ids;
    ids.reserve(words);
    for (int i = 0; i < words; ++i) {
        int id = -1;
        // The syllables hold no digits, so the index at the end keeps every word distinct even
        // when the syllables repeat.
        data.AddWord(ToUtf8(Syllables(rng, 2 + static_cast<int>(rng.Next() % 3)) + wxString::Format("%d", i)), id);
        ids.push_back(id);
        if (i % 3 == 0)
            data.SetSpelling(id, ToUtf8(Syllables(rng, 2)));
    }
    for (int i = 0; i < words; ++i) {
        for (int k = 0; k < 2; ++k) {
            int nativeId = -1;
            data.AddNative(ids[i], ToUtf8(Syllables(rng, 3) + wxString::Format(" %d", k)), nativeId);
            if (rng.Next() % 4 == 0)
                data.SetNativeToLearn(nativeId, false);
            data.SetRight(nativeId, static_cast<int>(rng.Next() % 20), false);
            data.SetWrong(nativeId, static_cast<int>(rng.Next() % 10), false);
        }
        data.AddExpression(ids[i], ToUtf8(Syllables(rng, 6)), ToUtf8(i % 5 == 0 ? wxString() : Syllables(rng, 6)));
    }
    // The first 100,000 rounds reach every word once, the last 50,000 the first half again with
    // the draw shifted by 250: m = 100,007 is word 7, and a draw of 300 gives (250 + 300) % 500,
    // group050.
    for (int m = 0; m < 150000; ++m) {
        const int word = ids[m % words];
        data.SetWordGroup(word, ToUtf8(wxString::Format("group%03d", (m / words * 250 + static_cast<int>(rng.Next() % 500)) % 500)),
                          true);
    }
}

wxString BenchGroupNames(int count)
{
    wxString names;
    // The three-digit form must match the names given in GenerateBenchCourse.
    for (int i = 0; i < count; ++i)
        names += wxString::Format("group%03d;", i);
    return names;
}

int AddMegabyteEntry(CData& data, const wxString& group)
{
    // A least size, passed by less than one piece: the word ends at 2,097,160 bytes, the
    // translation at 2,097,156.
    const size_t size = 2u << 20;
    std::string word;
    std::string native;
    while (word.size() < size)
        word += "abcdefghij";
    while (native.size() < size)
        native += "klmno pqrst ";
    int id = -1;
    data.AddWord(word, id);
    data.AddNative(id, native);
    data.SetWordGroup(id, ToUtf8(group), true);
    return id;
}
