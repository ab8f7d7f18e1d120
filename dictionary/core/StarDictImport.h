#pragma once

#include "dictionary/core/StarDictIndex.h"
#include "dictionary/core/StarDictLineParser.h"
#include "dictionary/core/StarDictLines.h"
#include "dictionary/core/StarDictOptions.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class StarDictArticles;

// Brings the entries of a StarDict dictionary into the course (theData) with
// the options of one import. Shows no window: errors go through Ui(), the
// progress through a callback.
class StarDictImport
{
public:
    // Called with the number of entries processed so far.
    using Progress = std::function<void(int count)>;

    explicit StarDictImport(const StarDictOptions& options);

    // Progress is reported about ten times a second at most, and once more at
    // the end with the final count.
    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    // Imports the dictionary whose index file is indexPath. False, after an
    // error box, when the dictionary cannot be read; nothing is added then.
    bool ImportFiles(const wxString& indexPath);

    // Imports index bytes against article data already in memory. False,
    // with nothing added, when an entry points past the end of the data, or
    // when the articles to read come to more than MaxInflated bytes (an
    // article met again right after itself is not read again): such an
    // index is damaged.
    bool ImportEntries(const char* index, size_t size, const StarDictArticles& articles);

    // Entries processed: every entry but those without a usable headword.
    int GetCount() const { return m_count; }
    // Article lines taken apart: a line met again where it can add nothing
    // new is passed over.
    uint64_t GetLinesParsed() const { return m_linesParsed; }

    // The longest article read; a longer one (which only a damaged index
    // gives) is cut after its last line feed within the limit, so that every
    // entry costs bounded time and memory.
    static constexpr size_t MaxArticle = size_t(16) << 20;

    // The plain article file that belongs to an index file.
    static wxString ArticlePath(const wxString& indexPath);
    // Whether the description file beside the index allows reading it.
    static bool IsSupported(const wxString& indexPath);

private:
    static bool ReadsAgain(const StarDictIndex::Entry& entry, const StarDictIndex::Entry* previous);
    static bool EntriesFit(const char* index, size_t size, const StarDictArticles& articles);
    void ImportEntry(const StarDictIndex::Entry& entry, const StarDictArticles& articles);
    // Reads the entry's article, applies the options that act on the whole
    // article, and cuts it into lines.
    void ReadArticle(const StarDictIndex::Entry& entry, const StarDictArticles& articles);
    template <typename Remove> void ForEachBracketPair(Remove remove) const;
    void Report(bool last);

    StarDictOptions m_options;
    wxArrayString m_ignoreList;
    wxArrayString m_lineStartList;
    StarDictLineParser m_parser;
    Progress m_progress;
    int64_t m_lastReport = 0; // milliseconds of the program's time source
    bool m_reported = false;
    int m_count = 0;
    uint64_t m_linesParsed = 0;
    // The article last read, cut into lines.
    StarDictIndex::Entry m_article;
    bool m_haveArticle = false;
    StarDictLines m_lines;
    std::vector<bool> m_parsedPlain;
    std::string m_blanked; // a headword that held a control, blanked
};
