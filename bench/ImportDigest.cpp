// Imports a seeded corpus into fresh courses and prints a checksum of each
// saved course text, so that two builds can be compared byte for byte:
// generated CSV files through the word, spelling and expression imports with
// varied dialog choices, then the installed StarDict dictionaries with
// several option sets. Measures nothing.
// Usage: ImportDigest [seed [CSV cases]] (1 and 3000 when not given)
#include "bench/support/BenchApp.h"
#include "bench/support/ZipFloor.h"
#include "data/CData.h"
#include "data/CourseName.h"
#include "dictionary/core/CsvExpressionImport.h"
#include "dictionary/core/CsvSpellingImport.h"
#include "dictionary/core/CsvWordImport.h"
#include "dictionary/core/StarDictImport.h"

#include <wx/filefn.h>
#include <wx/init.h>

#include <zlib.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using CsvImporter = int (*)(const wxString& path, CsvCharset charset, const CsvChoices& choices);

// The words of the starting course; the generated files name them often, so
// that spellings and expressions find their words.
const char* const kBaseWords = "dog;pes, Hund;animals\n"
                               "cat;kočka;animals\n"
                               "house;dům, Haus;places\n"
                               "čaj;tea;drinks\n"
                               "日本;Japan;places\n"
                               "Übersetzung;translation\n"
                               "été;summer, léto;seasons\n"
                               "ice cream;zmrzlina;food\n"
                               "😀;smile;faces\n"
                               "word;slovo, Wort\n";
// Each spelling row begins with a word from kBaseWords, and both expression rows below use dog or
// cat, so these files only fit a course that already holds those words.
const char* const kBaseSpellings = "dog;[dɒg]\ncat;kæt\n日本;[にほん]\n";
const char* const kBaseExpressions = "the dog runs;pes běží\na cat and a dog;kočka a pes\n";

// The first ten are the foreign words of kBaseWords as written there; the last four repeat some of
// them in another letter case, so that lookups meet words that differ only by case.
const char* const kCourseWords[] = {"dog", "cat", "house", "čaj", "日本", "Übersetzung", "été", "ice cream",
                                    "😀", "word", "Dog", "ČAJ", "ÉTÉ", "Cat"};
const char* const kOtherWords[] = {"Straße", "ñandú", "ψυχή", "мир", "漢字", "한국어", "€", "…", "e\xCC\x81",
                                   "\xE2\x80\xA8", "\xC2\xA0", "\xE3\x80\x80", "\xEF\xBB\xBF", "𝄞", "𠀋", "Ǆ",
                                   "İ", "ß", "river", "a", "I", "x"};
// Holds all four separators and both delimiters, so an unquoted field can split in unexpected
// places or open a quotation in its middle.
const char* const kPunctuation[] = {",", ";", "\t", " ", "\"", "'", "\"\"", "''", "[", "]", "(", ")", ":", "."};
// DEL, C1 controls, a line end inside a field.
const char* const kOtherControls[] = {"\x7F", "\xC2\x85", "\xC2\x9F", "\r\n", "\n"};
// None of these byte sequences is well-formed UTF-8 on its own. They are picked only in files
// where m_invalid is set.
const char* const kInvalid[] = {"\x80", "\xBF", "\xC0\xAF", "\xC1\xBF", "\xC3", "\xE2\x82", "\xED\xA0\x80",
                                "\xF4\x90\x80\x80", "\xF0\x9F\x98", "\xFE", "\xFF"};
const char* const kLineEnds[] = {"\n", "\r\n", "\r"};
// Runs parallel to kSeparatorNames: one index picks both the character and its printed name. The
// callers draw that index with Pick(4), so a fifth separator needs changes there too.
const char kSeparators[] = {'\t', ',', ';', ' '};
const char* const kSeparatorNames[] = {"tab", "comma", "semicolon", "space"};

// Random CSV files and import choices; the same for a seed on every build,
// as neither the standard distributions nor rand() are used.
class Corpus
{
public:
    explicit Corpus(uint32_t seed) : m_random(seed) {}

    // The result lies in 0 to n - 1, and n must not be 0. Every call takes one number from the
    // shared generator, so an added or removed call changes all that is generated after it.
    uint32_t Pick(uint32_t n) { return m_random() % n; }
    bool Chance(uint32_t percent) { return Pick(100) < percent; }

    // The text is written with this separator and delimiter, but the import may be told others;
    // RunCsvCase chooses those separately.
    std::string File(char separator, char delimiter)
    {
        // Both switches are drawn once per file and read by Token, so odd bytes gather in some
        // files while the others exercise the ordinary paths.
        m_controls = Chance(50);
        m_invalid = Chance(20);
        std::string text = Chance(10) ? "\xEF\xBB\xBF" : "";
        // About 5 files in 100 have no lines, some 9 or 10 have 100 to 399, and the rest have 1 to
        // 30.
        const uint32_t lines = Chance(5) ? 0 : Chance(10) ? 100 + Pick(300) : 1 + Pick(30);
        const uint32_t ends = Pick(4); // one kind of line end, or mixed
        for (uint32_t i = 0; i < lines; ++i) {
            if (Chance(10)) {
                text += Chance(50) ? "" : " \t ";
            } else {
                const uint32_t fields = 1 + Pick(6);
                for (uint32_t k = 0; k < fields; ++k) {
                    // One separator in ten is drawn from all four, which may give the right one
                    // again, so about 7 or 8 in 100 differ from the file's own.
                    if (k > 0)
                        text += Chance(90) ? separator : kSeparators[Pick(4)];
                    text += Field(separator, delimiter);
                }
            }
            // The last line goes without a line end in 30 of 100 files, so that the end of the
            // file has to finish a row too. With ends at 3, each line draws its own kind.
            if (i + 1 < lines || Chance(70))
                text += kLineEnds[ends < 3 ? ends : Pick(3)];
        }
        // Past the longest text a course line holds, cut inside a character.
        if (Pick(500) == 0)
            text += "word;" + Repeat("ž日😀a", (size_t(17) << 20) + 3) + "\n";
        return text;
    }

private:
    // Appends whole pieces only, so the result can be longer than asked. The piece used by File
    // has 10 bytes: for 17,825,795 bytes it returns 17,825,800.
    static std::string Repeat(const std::string& piece, size_t length)
    {
        std::string text;
        while (text.size() < length)
            text += piece;
        return text;
    }

    std::string Token()
    {
        const uint32_t r = Pick(100);
        if (r < 35)
            return kCourseWords[Pick(std::size(kCourseWords))];
        if (r < 55)
            return kOtherWords[Pick(std::size(kOtherWords))];
        if (r < 70)
            return kPunctuation[Pick(std::size(kPunctuation))];
        if (r < 80)
            return std::string(1 + Pick(3), ' ');
        // When a switch is off, its share falls through to the tests below. With r at 85 and
        // m_controls off, the token is an invalid sequence if m_invalid is set, and otherwise a
        // number.
        if (r < 90 && m_controls) {
            // Values 0 to 31 stand for the control character of that code, NUL included; 32 to 36
            // index kOtherControls. For example, 34 gives entry 2. The NUL survives because the
            // string is built from a count, not from a C string.
            const uint32_t c = Pick(32 + std::size(kOtherControls));
            return c < 32 ? std::string(1, char(c)) : kOtherControls[c - 32];
        }
        if (r < 95 && m_invalid)
            return kInvalid[Pick(std::size(kInvalid))];
        return std::to_string(Pick(1000));
    }

    std::string Tokens(uint32_t count)
    {
        std::string text;
        for (uint32_t i = 0; i < count; ++i)
            text += (i > 0 && Chance(70) ? " " : "") + Token();
        return text;
    }

    std::string Field(char separator, char delimiter)
    {
        // One draw decides the kind of field: 10 in 100 empty, 5 blank, 15 a single course word,
        // 40 loose tokens, 23 quoted, 3 with doubled delimiters in the middle, and 4 very long.
        const uint32_t r = Pick(100);
        if (r < 10)
            return "";
        if (r < 15)
            return Chance(50) ? " " : "\t ";
        if (r < 30)
            return kCourseWords[Pick(std::size(kCourseWords))];
        if (r < 70)
            return Tokens(1 + Pick(4));
        if (r < 93) {
            // Quoted, with the separator and doubled delimiters inside;
            // some never closed.
            std::string inner = Tokens(1 + Pick(4)) + separator + Tokens(Pick(3));
            std::string quoted(1, delimiter);
            for (char c : inner)
                quoted += c == delimiter ? std::string(2, c) : std::string(1, c);
            // Draws of 70 to 87 close the quotation, one time in five with a space after it. Draws
            // of 88 to 92 leave it open, so the import meets separators and line ends while still
            // inside a quotation.
            if (r < 88)
                quoted += std::string(1, delimiter) + (Chance(20) ? " " : "");
            return quoted;
        }
        if (r < 96)
            return Tokens(1) + delimiter + delimiter + Tokens(1);
        std::string text;
        // Gives a field of at least 1,000 to 70,999 bytes; the last token may carry it a little
        // past the length drawn.
        const size_t length = 1000 + Pick(70000);
        while (text.size() < length)
            text += Token();
        return text;
    }

    std::mt19937 m_random;
    bool m_controls = false;
    bool m_invalid = false;
};

// Binary mode and the explicit size keep line ends and NUL bytes exactly as generated. The
// temporary stream is closed at the end of the statement, so the file is complete before an import
// opens it.
void WriteFile(const wxString& path, const std::string& bytes)
{
    std::ofstream(path.utf8_string(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Puts the starting words in as a learner would: through the imports.
void ImportBase(const wxString& folder)
{
    const CsvChoices choices;
    // The words go first because the other two imports attach to them. All three files must
    // already be in the folder; main writes them before the first case.
    ImportCsvWords(folder + "/base-words.csv", CsvCharset::Utf8, choices);
    ImportCsvSpellings(folder + "/base-spellings.csv", CsvCharset::Utf8, choices);
    ImportCsvExpressions(folder + "/base-expressions.csv", CsvCharset::Utf8, choices);
}

// Saves the course as the program does and prints the checksum and length
// of the saved course text after the case's number and description.
void PrintDigest(int number, const std::string& description)
{
    // The path is built from the global course, so theData must still point to the case's own data
    // here.
    const wxString path = CoursePath(theData->GetDictFolder(), theData->CourseName());
    // A course file left by an earlier case would otherwise pass the existence test below and be
    // digested in place of this one.
    if (wxFileExists(path))
        wxRemoveFile(path);
    if (!theData->SaveCourse() || !wxFileExists(path)) {
        std::printf("%5d save failed %s\n", number, description.c_str());
        return;
    }
    const std::string text = EntryBytes(path);
    // The inner call returns zlib's starting value, which the outer call then runs over the whole
    // text.
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(text.data()), uInt(text.size()));
    std::printf("%5d %08lx %10zu %s\n", number, crc, text.size(), description.c_str());
    // Flushing after each case keeps the finished lines on record if a later import crashes.
    std::fflush(stdout);
}

// Runs one to three imports into a course of its own and prints one line for it. The choices come
// from the shared corpus, so a case depends on all the draws made before it.
void RunCsvCase(Corpus& corpus, int number, const wxString& folder)
{
    CData data;
    theData = &data;
    bool hasWords = corpus.Chance(50);
    std::string description = hasWords ? "base" : "empty";
    if (hasWords)
        ImportBase(folder);
    // Gives one import in 60 of 100 cases, two in 30 and three in 10, as the second draw is made
    // only when the first fails.
    const uint32_t imports = corpus.Chance(60) ? 1 : corpus.Chance(75) ? 2 : 3;
    for (uint32_t i = 0; i < imports; ++i) {
        const uint32_t own = corpus.Pick(4);
        const char delimiter = corpus.Chance(75) ? '"' : '\'';
        const std::string bytes = corpus.File(kSeparators[own], delimiter);

        // Spellings and expressions need words to go to.
        const uint32_t kind = hasWords || corpus.Chance(20) ? corpus.Pick(10) : 0;
        static const CsvImporter importers[] = {ImportCsvWords, ImportCsvSpellings, ImportCsvExpressions};
        static const char* const kinds[] = {"words", "spellings", "expressions"};
        // With words in the course, kinds 0 to 5 import words, 6 and 7 spellings, 8 and 9
        // expressions. A course without words mostly gets kind 0, a word import.
        const int which = kind < 6 ? 0 : kind < 8 ? 1 : 2;
        const CsvCharset charset = corpus.Chance(50) ? CsvCharset::Local : CsvCharset::Utf8;
        // The dialog's separator equals the file's own in about 81 of 100 imports: 75 by choice
        // and a quarter of the other 25 by chance. The rest read the file with the wrong one.
        const uint32_t separator = corpus.Chance(75) ? own : corpus.Pick(4);
        CsvChoices choices;
        choices.separator = kSeparators[separator];
        choices.delimiter = corpus.Chance(75) ? delimiter : delimiter == '"' ? '\'' : '"';
        // Half of the imports start at row 0 and 30 in 100 at row 1. The others start anywhere
        // from 0 to 19, which can lie past the end of a short file.
        const uint32_t row = corpus.Pick(100);
        choices.fromRow = row < 50 ? 0 : row < 80 ? 1 : corpus.Pick(20);

        const wxString path = folder + "/case.csv";
        // One import in a hundred names a file that does not exist. The path is shared by all
        // cases, so the file of an earlier import has to be removed for that.
        const bool missing = corpus.Pick(100) == 0;
        if (!missing)
            WriteFile(path, bytes);
        else if (wxFileExists(path))
            wxRemoveFile(path);
        if (which == 0)
            data.ClearActiveGroups(); // as Dictionary > Import does first
        const int count = importers[which](path, charset, choices);
        // This result decides whether a later import of the case draws an extra number. Builds
        // that disagree on it can therefore diverge in every following CSV case, so look at the
        // first differing line first.
        hasWords = hasWords || (which == 0 && count > 0);
        char line[160];
        std::snprintf(line, sizeof line, " %s/%s/%s/%c/%zu%s=%d", kinds[which],
                      charset == CsvCharset::Local ? "local" : "utf8", kSeparatorNames[separator],
                      char(choices.delimiter.GetValue()), choices.fromRow, missing ? "/missing" : "", count);
        description += line;
    }
    PrintDigest(number, description);
    // data ends with this function, so the global pointer must not outlive it.
    theData = nullptr;
}

struct StarDictCase
{
    const char* what;
    std::vector<StarDictOptions> imports; // one after the other into the course
    bool base = false;
};

// The cases differ in their options, in whether the base words go in first, and in one case that
// runs two imports into the same course.
std::vector<StarDictCase> StarDictCases()
{
    const StarDictOptions plain; // the dialog as it opens
    StarDictOptions lists;
    lists.ignore = wxString::FromUTF8("1.;2.;3.;1°;2°;I.;II.;arch.;;");
    lists.ignoreStart = wxString::FromUTF8("Voy.;Syn.;    [");
    lists.ignoreRoundBrackets = lists.ignoreSquareBrackets = true;
    lists.ignoreCurlyBrackets = lists.ignoreAngleBrackets = true;
    lists.foreignToLower = lists.translationToLower = true;
    lists.ignoreExpressions = false;
    StarDictOptions words;
    words.ignore = wxString::FromUTF8("ž;é;—;<b>");
    words.ignoreStart = "<i>;Voy";
    words.ignoreFirstWordInTranslation = words.changeForeignIfSimilar = true;
    words.ignoreFirstWordInLine = true;
    words.ignoreSquareBrackets = true;
    words.ignoreTill = ":";
    words.applyToForeign = true;
    return {
        {"plain", {plain}},
        {"lists", {lists}},
        {"words", {words}},
        {"plain+words", {plain, words}},
        {"base+lists", {lists}, true},
    };
}

// number is that of the first case, and the return value says how many ran. A dictionary that is
// not installed takes no numbers: with only the second one present, its five cases start at number
// itself.
int RunStarDictCases(int number, const wxString& folder)
{
    int cases = 0;
    for (const char* name : {"czech-cizi", "XMLittre"}) {
        const wxString index = wxString("/usr/share/stardict/dic/") + name + ".idx";
        if (!wxFileExists(index)) {
            std::fprintf(stderr, "%s is not installed: its cases are left out\n", name);
            continue;
        }
        for (const StarDictCase& test : StarDictCases()) {
            CData data;
            theData = &data;
            if (test.base)
                ImportBase(folder);
            std::string description = std::string(name) + " " + test.what;
            for (const StarDictOptions& options : test.imports) {
                data.ClearActiveGroups();
                StarDictImport import(options);
                // A failed import is noted in the description and the course is still digested, so
                // a change in what a failure leaves behind shows up as well.
                description += import.ImportFiles(index) ? " =" + std::to_string(import.GetCount()) : " =failed";
            }
            PrintDigest(number + cases++, description);
            theData = nullptr;
        }
    }
    return cases;
}

} // namespace

int main(int argc, char** argv)
{
    const uint32_t seed = argc > 1 ? uint32_t(std::strtoul(argv[1], nullptr, 10)) : 1;
    const int csvCases = argc > 2 ? std::atoi(argv[2]) : 3000;
    // "Local" files are read in the locale's set: the same one on every machine.
    std::setlocale(LC_ALL, "C.UTF-8");
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    const wxString home = StartBenchHome();
    if (home.empty())
        return 1;
    // The base files are written once and read again by every case that starts with words. The
    // generated files use another name, so they do not overwrite these.
    WriteFile(home + "/base-words.csv", kBaseWords);
    WriteFile(home + "/base-spellings.csv", kBaseSpellings);
    WriteFile(home + "/base-expressions.csv", kBaseExpressions);

    std::printf("seed %u: case, crc32 and length of the saved course text, what was imported (=count)\n", seed);
    // One generator serves all CSV cases in turn. Arguments 1 and 10 thus repeat the first ten
    // cases of 1 and 3000, but a later case can only be reached by running those before it.
    Corpus corpus(seed);
    for (int i = 0; i < csvCases; ++i)
        RunCsvCase(corpus, i + 1, home);
    const int starDict = RunStarDictCases(csvCases + 1, home);
    std::printf("cases: %d (%d CSV, %d StarDict)\n", csvCases + starDict, csvCases, starDict);
    EndBenchHome(home);
    return 0;
}
