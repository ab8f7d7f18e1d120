/*
 * Turns a StarDict index and its article file into words of theData. The whole index is first
 * checked against the article data; then each entry gives a headword, whose article is decoded,
 * edited, cut into lines and parsed line by line into translations. The last article stays in
 * m_lines, with its entry in m_article, so that neighbouring entries that share it, such as
 * synonyms, need no second read. Errors are gathered as text and shown only after the files are
 * released.
 */
#include "dictionary/core/StarDictImport.h"

#include "data/CData.h"
#include "data/LowerCase.h"
#include "data/TimeSource.h"
#include "data/UserInterface.h"
#include "dictionary/core/CharacterReferences.h"
#include "dictionary/core/StarDictArticle.h"
#include "dictionary/core/StarDictArticles.h"
#include "dictionary/core/FileBytes.h"
#include "dictionary/core/ImportText.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// ReadArticle knows an overlong article only by its length being above MaxArticle, so the cap on
// reads has to lie at least one byte higher.
static_assert(StarDictArticles::MaxRead > StarDictImport::MaxArticle,
              "an article longer than the import takes must still read as longer");

namespace {

constexpr int64_t ReportIntervalMs = 100;

} // namespace

// The parser is built from the two split lists, so both must be declared before it in the class:
// members are initialised in that order.
StarDictImport::StarDictImport(const StarDictOptions& options)
    : m_options(options),
      m_ignoreList(StarDictOptions::SplitList(options.ignore)),
      m_lineStartList(StarDictOptions::SplitList(options.ignoreStart)),
      m_parser(m_ignoreList, m_lineStartList, options.ignoreExpressions, options.changeForeignIfSimilar,
               options.ignoreTill)
{
}

wxString StarDictImport::ArticlePath(const wxString& indexPath)
{
    wxFileName name(indexPath);
    name.SetFullName(name.GetName() + ".dict");
    return name.GetFullPath();
}

// Only an information file that can be read and has the 64-bit line refuses the dictionary; a
// missing or unreadable one counts as supported. Article offsets are handed on as 32-bit numbers,
// which such an index would not fit.
bool StarDictImport::IsSupported(const wxString& indexPath)
{
    wxFileName name(indexPath);
    name.SetExt("ifo");
    if (!name.FileExists())
        name.SetExt("IFO");
    if (!name.FileExists())
        return true;
    std::string bytes;
    if (!ReadFileBytes(name.GetFullPath(), bytes))
        return true;
    // Taken byte for byte, so that text in any encoding still splits into lines; the one line
    // looked for is ASCII.
    wxStringTokenizer lines(wxString::From8BitData(bytes.data(), bytes.size()), "\r\n");
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken();
        line.Replace(" ", "");
        if (line == "idxoffsetbits=64")
            return false;
    }
    return true;
}

bool StarDictImport::ImportFiles(const wxString& indexPath)
{
    if (!IsSupported(indexPath)) {
        Ui().ShowError(WithPath(_("Unsupported dictionary format"), indexPath));
        return false;
    }
    const wxString plainPath = ArticlePath(indexPath);
    const wxString compressedPath = plainPath + ".dz";
    // The plain file wins when both exist. When neither does, the plain path is the one tried and
    // named in the error.
    const bool compressed = !wxFileExists(plainPath) && wxFileExists(compressedPath);
    const wxString articlePath = compressed ? compressedPath : plainPath;

    // Everything is read before the first word is added, so that a file that
    // fails leaves the course as it was.
    wxString error;
    {
        BusyScope busy;
        StarDictArticles articles;
        std::string index;
        // The index first: a compressed stream is held only as far as it points.
        const bool indexRead = ReadFileBytes(indexPath, index);
        // With an unreadable index the end is 0, so a gzip stream is checked but not held. Open
        // still runs, because a failure of the article file is reported before one of the index.
        const uint64_t end = indexRead ? StarDictIndex::ArticlesEnd(index.data(), index.size()) : 0;
        const StarDictArticles::Status status = articles.Open(articlePath, compressed, end);
        if (status == StarDictArticles::Status::NotOpened)
            error = WithPath(_("Can not open file"), articlePath);
        else if (status == StarDictArticles::Status::Damaged)
            error = WithPath(_("Can not read file"), articlePath);
        else if (!indexRead)
            error = WithPath(_("Can not open file"), indexPath);
        else if (!ImportEntries(index.data(), index.size(), articles))
            error = WithPath(_("Can not read file"), articlePath);
    }
    if (!error.empty()) {
        Ui().ShowError(error);
        return false;
    }
    return true;
}

// EntriesFit and ImportEntry both decide by this, so the bytes counted beforehand are those of the
// reads made later.
bool StarDictImport::ReadsAgain(const StarDictIndex::Entry& entry, const StarDictIndex::Entry* previous)
{
    return !previous || entry.offset != previous->offset || entry.size != previous->size;
}

bool StarDictImport::EntriesFit(const char* index, size_t size, const StarDictArticles& articles)
{
    const uint64_t dataSize = articles.DataSize();
    uint64_t read = 0;
    StarDictIndex reader(index, size);
    StarDictIndex::Entry entry;
    StarDictIndex::Entry previous;
    bool first = true;
    while (reader.Next(entry)) {
        // Added in 64 bits: offset 4294967290 and size 10 give 4294967300, where 32 bits would
        // wrap to 4 and pass.
        if (uint64_t(entry.offset) + entry.size > dataSize)
            return false;
        if (ReadsAgain(entry, first ? nullptr : &previous)) {
            // Counted as Get would cap it. An index that alternates between two articles of 16 MiB
            // + 1 byte passes 1 GiB at its 64th entry and is refused.
            read += std::min<uint64_t>(entry.size, StarDictArticles::MaxRead);
            if (read > StarDictArticles::MaxInflated)
                return false;
        }
        previous = entry;
        first = false;
    }
    return true;
}

bool StarDictImport::ImportEntries(const char* index, size_t size, const StarDictArticles& articles)
{
    // An entry that runs past the data would give its word the articles
    // after its own, or nothing; an index that has the same long article
    // read again and again would take hours. Either is refused before the
    // first word is added.
    if (!EntriesFit(index, size, articles))
        return false;
    // An article kept from an earlier call may come from other data, where the same offset and
    // size mean another text.
    m_haveArticle = false;
    StarDictIndex reader(index, size);
    StarDictIndex::Entry entry;
    while (reader.Next(entry)) {
        Report(false);
        ImportEntry(entry, articles);
    }
    Report(true);
    return true;
}

void StarDictImport::Report(bool last)
{
    if (!m_progress)
        return;
    const int64_t now = CurrentTimeSource().NowMilliseconds();
    // The first call reports at once, later ones only after the interval: after a report at 1000
    // ms, 1099 is skipped and 1100 goes through. The last call is never held back, so the final
    // count arrives.
    if (!last && m_reported && now - m_lastReport < ReportIntervalMs)
        return;
    m_reported = true;
    m_lastReport = now;
    m_progress(m_count);
}

void StarDictImport::ReadArticle(const StarDictIndex::Entry& entry, const StarDictArticles& articles)
{
    const char* bytes = nullptr;
    size_t length = 0;
    articles.Get(entry.offset, entry.size, bytes, length);
    if (length > MaxArticle) {
        // Cuts after the last whole line within the limit, so that no half line or split UTF-8
        // character is parsed. An article with no line break there becomes empty.
        const char* lineEnd = static_cast<const char*>(memrchr(bytes, '\n', MaxArticle));
        length = lineEnd ? size_t(lineEnd - bytes) : 0;
    }
    m_lines.Decode(bytes, length);
    wxString& article = m_lines.Text();
    ForEachBracketPair([&](const wxChar* open, const wxChar* close) {
        StarDictArticle::RemoveBracketed(article, open, close);
    });
    // Character references are markup as the tags are: where the tags go,
    // the references become their characters.
    if (m_options.ignoreAngleBrackets)
        DecodeCharacterReferences(article);
    if (m_options.translationToLower)
        MakeLowerCase(article);
    // Cut only now, so that the lines are those of the edited text.
    m_lines.Cut();
    m_article = entry;
    m_haveArticle = true;
}

template <typename Remove> void StarDictImport::ForEachBracketPair(Remove remove) const
{
    const StarDictOptions& o = m_options;
    const struct
    {
        bool on;
        const wxChar* open;
        const wxChar* close;
    } brackets[] = {
        {o.ignoreRoundBrackets, wxT("("), wxT(")")},
        {o.ignoreSquareBrackets, wxT("["), wxT("]")},
        {o.ignoreCurlyBrackets, wxT("{"), wxT("}")},
        {o.ignoreAngleBrackets, wxT("<"), wxT(">")},
    };
    // The order shows where pairs cross: "[a (b]c)" loses its round part first, and the square
    // bracket left in "[a " then has no partner and stays.
    for (const auto& pair : brackets) {
        if (pair.on)
            remove(pair.open, pair.close);
    }
}

void StarDictImport::ImportEntry(const StarDictIndex::Entry& entry, const StarDictArticles& articles)
{
    using namespace StarDictArticle;

    const std::string_view bytes = BlankedControlsUtf8(std::string_view(entry.headword, entry.length), m_blanked);
    wxString headword = wxString::FromUTF8(bytes.data(), bytes.size());
    headword.Replace("  ", " ", true);
    // After the blanking, so that a headword of control characters is empty.
    headword.Trim(true).Trim(false);
    // An article met again right after itself is neither read nor cut again.
    if (ReadsAgain(entry, m_haveArticle ? &m_article : nullptr))
        ReadArticle(entry, articles);
    // Skipped entries return only after their article was read, which keeps m_article in step with
    // the entries EntriesFit counted. They are not added to m_count.
    if (headword.empty() || headword.StartsWith("00"))
        return;

    const StarDictOptions& o = m_options;
    if (o.foreignToLower)
        MakeLowerCase(headword);
    if (o.applyToForeign) {
        ForEachBracketPair([&](const wxChar* open, const wxChar* close) { RemoveBracketed(headword, open, close); });
        if (o.ignoreAngleBrackets)
            DecodeCharacterReferences(headword);
        if (o.translationToLower)
            MakeLowerCase(headword);
        headword = RemoveWords(headword, m_ignoreList);
    }

    // A headword emptied by the removals above adds no word, yet is still counted below.
    if (!headword.empty()) {
        int id = -1;
        theData->AddWord(ToUtf8(headword), id);
        m_parser.StartWord(id, o.ignoreFirstWordInTranslation || o.ignoreFirstWordInLine, true);
        // The flags belong to one word: a line already parsed for the previous headword must be
        // parsed again for this one.
        m_parsedPlain.assign(m_lines.Texts(), false);
        for (const uint32_t line : m_lines.Lines()) {
            // With neither check pending a line only adds translations and
            // expressions, which the same line adds no more a second time.
            const bool plain = !m_parser.FirstWordPending() && !m_parser.SpellingPending();
            // If the lines are texts 0, 1, 0 and no check is pending, the third is skipped. A text
            // parsed while a check was pending is not marked, since that parse may have left
            // something out.
            if (plain && m_parsedPlain[line])
                continue;
            m_parser.Parse(m_lines.Begin(line), m_lines.End(line));
            ++m_linesParsed;
            if (plain)
                m_parsedPlain[line] = true;
            if (!m_parser.FirstWordPending() && o.ignoreFirstWordInLine)
                m_parser.PendFirstWord();
        }
        // A word left with neither translation nor expression takes its own headword as the
        // translation, provided the parser matched the headword in the article.
        if (m_parser.HeadwordMatched() && theData->CountNatives(id) == 0 && theData->CountExpressions(id) == 0)
            theData->AddNative(id, ToUtf8(headword));
    }
    ++m_count;
}
