// Feeds random index and article bytes, plain or compressed, through the
// StarDict import with random options: it must not crash or hang, and every
// word must have a text without a line feed.
#include "data/CData.h"
#include "dictionary/core/StarDictArticles.h"
#include "dictionary/core/StarDictImport.h"

#include "tests/fuzz/FuzzSetup.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool HasLineFeed(std::string_view text)
{
    return text.find('\n') != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    CData* data = &FuzzCourse();
    if (size < 3)
        return 0;

    // The first two bytes make one mask, low byte first, of which bits 0 to 13 are used. Bytes
    // 0x05 and 0x20 give 0x2005: the first word is ignored in the translation and in the line, and
    // the articles count as compressed.
    const unsigned bits = unsigned(bytes[0]) | (unsigned(bytes[1]) << 8);
    StarDictOptions o;
    o.ignoreFirstWordInTranslation = bits & 1;
    o.changeForeignIfSimilar = bits & 2;
    o.ignoreFirstWordInLine = bits & 4;
    o.ignoreRoundBrackets = bits & 8;
    o.ignoreSquareBrackets = bits & 16;
    o.ignoreCurlyBrackets = bits & 32;
    o.ignoreAngleBrackets = bits & 64;
    o.foreignToLower = bits & 128;
    o.translationToLower = bits & 256;
    o.ignoreExpressions = bits & 512;
    o.applyToForeign = bits & 1024;
    if (bits & 2048) {
        o.ignore = "1.;a; ;x";
        o.ignoreStart = "#;(";
    }
    if (bits & 4096)
        o.ignoreTill = "=>";
    const bool compressed = bits & 8192;

    const size_t rest = size - 3;
    // The third byte shares out the rest: 0 leaves the index empty, 255 gives it everything, and
    // 128 with ten bytes left gives 1280 / 255 = 5 bytes to each side.
    const size_t split = rest * bytes[2] / 255;
    const char* start = reinterpret_cast<const char*>(bytes + 3);
    const std::string index(start, split);
    const std::string articleBytes(start + split, rest - split);

    StarDictArticles articles;
    if (compressed)
        articles.SetCompressed(articleBytes);
    else
        articles.SetData(articleBytes);

    // The course object is shared by all inputs, so words of the input before would otherwise be
    // checked as if this import had added them.
    data->Clear();
    StarDictImport import(o);
    int reports = 0;
    import.SetProgress([&](int) { ++reports; });
    // An index that points past the articles is refused with nothing added.
    const bool read = import.ImportEntries(index.data(), index.size(), articles);
    // The conditional binds last: a finished import must have reported progress at least once, a
    // refused one never, and it must leave the word order empty.
    Check(read ? reports >= 1 : reports == 0 && data->GetWordOrder().empty());

    // Ids are looked up from 1 in the cleared course, and the first one without a word ends the
    // check.
    for (int id = 1; id <= import.GetCount(); ++id) {
        ForeignWord word;
        if (!data->GetWord(id, word))
            break;
        Check(!FromUtf8(word.text).Strip(wxString::both).empty() && !HasLineFeed(word.text) && !HasLineFeed(word.spelling));
        LinkPosition n;
        // A fresh position starts each walk at the word's first link.
        while (data->NextNativeOf(n, id)) {
            const std::string text = data->GetNativeText(n.Id());
            Check(!text.empty() && !HasLineFeed(text));
        }
        LinkPosition e;
        while (data->NextExpressionOf(e, id)) {
            Check(!HasLineFeed(data->GetExpressionText(e.Id())));
            Check(!HasLineFeed(data->GetExpressionTranslation(e.Id())));
        }
    }
    return 0;
}
