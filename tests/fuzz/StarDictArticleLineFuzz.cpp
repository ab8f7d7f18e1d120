// Feeds one arbitrary article line, with arbitrary options, to the StarDict
// line parser on a word of its own: it must not crash or hang, and whatever
// it adds to the word holds no line feed and no blank text.
#include "data/CData.h"
#include "dictionary/core/StarDictLineParser.h"
#include "dictionary/core/StarDictOptions.h"

#include "tests/fuzz/FuzzSetup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The course's texts are UTF-8. The toolkit string's own conversion of them
// goes through the locale, C here, and gives nothing for any other character.
bool Usable(std::string_view text)
{
    return !FromUtf8(text).Trim(true).Trim(false).empty() && text.find('\n') == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    CData* data = &FuzzCourse();
    if (size < 1)
        return 0;
    const unsigned bits = bytes[0];
    const wxString line = wxString::FromUTF8(reinterpret_cast<const char*>(bytes + 1), size - 1);

    data->Clear();
    int id = -1;
    data->AddWord("word", id);
    const wxArrayString ignoreList = StarDictOptions::SplitList(bits & 4 ? "1.;a; ;x" : "");
    const wxArrayString lineStartList = StarDictOptions::SplitList(bits & 8 ? "#;(" : "");
    StarDictLineParser parser(ignoreList, lineStartList, bits & 16, bits & 32, bits & 64 ? "=>" : "");
    parser.StartWord(id, bits & 1, bits & 2);
    parser.Parse(line);

    ForeignWord word;
    Check(data->GetWord(id, word) && Usable(word.text) && word.spelling.find('\n') == std::string::npos);
    LinkPosition n;
    while (data->NextNativeOf(n, id))
        Check(Usable(data->GetNativeText(n.Id())));
    LinkPosition e;
    while (data->NextExpressionOf(e, id)) {
        Check(data->GetExpressionText(e.Id()).find('\n') == std::string::npos);
        Check(data->GetExpressionTranslation(e.Id()).find('\n') == std::string::npos);
    }
    return 0;
}
