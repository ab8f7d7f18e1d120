#pragma once

#include "dictionary/core/CsvCharset.h"

#include <wx/strconv.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// How the lines of a CSV file are cut into fields, as the import dialog chose.
struct CsvChoices
{
    wxUniChar separator = ';';
    wxUniChar delimiter = '"';
    size_t fromRow = 0; // index of the first line to read
};

// The lines of a CSV file, one after the other. The file is held as UTF-8
// in the course's text form (TextPool's bytes): as it was read when it is
// UTF-8, else decoded once. A line is decoded only as far as the fields
// asked of it, so that a line of millions of fields costs little more than
// its reading.
class CsvFile
{
public:
    enum class Status { Read, Missing, Unreadable };

    CsvFile() = default;
    // The lines are views of the bytes held.
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;

    // Reads the whole file; its lines end at any of the usual line ends.
    // Unreadable covers a file that cannot be opened, one too big to be
    // held twice in memory and one whose bytes are not text of the character
    // set. A byte-order mark at the start is not part of the first line.
    // "Local" files are decoded with local, the locale's set.
    Status Read(const wxString& path, CsvCharset charset, const wxMBConv& local = wxConvLocal);
    // The same for the first lines of the file only: the bytes after them
    // are neither held nor checked.
    Status ReadFirstLines(const wxString& path, CsvCharset charset, size_t lines,
                          const wxMBConv& local = wxConvLocal);

    // About how many lines the file has: its line feeds, or its returns
    // where it has none.
    size_t CountLines() const;

    // Steps to the next line, the first at the first call; false after the
    // last one.
    bool NextLine();

    // The bytes of the line NextLine stepped to, in the course's text form.
    std::string_view GetLineBytes() const
    {
        return m_bytes.substr(m_lineStart, m_lineEnd - m_lineStart);
    }

    // Whether that line holds a control of UTF-8 text (C0, DEL, or C1 as
    // C2 80 to C2 9F), as HoldsControlUtf8 tells of its bytes.
    bool LineHoldsControl() const { return m_lineHoldsControl; }

    // The first count fields of that line, as ParseCsvField gives them when
    // called count times on a copy of it.
    void GetFields(const CsvChoices& choices, wxString* fields, size_t count) const;

    // The same fields in the course's text form, for an import that hands
    // them to the course without making toolkit strings. A field that stands
    // whole in the file's bytes is a view of them, any other one of held[k];
    // either lasts until the next call.
    void GetFieldTexts(const CsvChoices& choices, std::string_view* fields, std::string* held, size_t count) const;
    // The same for an import that reads each line once, without a copy of
    // it: a quoted field is made over the line's own bytes, and with
    // blankControls each field's controls are blanked there, as
    // BlankControlsUtf8 does. The line is changed; the texts last until the
    // next call.
    void TakeFieldTexts(const CsvChoices& choices, std::string_view* fields, size_t count, bool blankControls);
    // Whether those texts are strict UTF-8: the file's bytes were checked whole.
    bool HasStrictTexts() const { return m_strict; }

private:
    // Reads the first lines of the file (SIZE_MAX: all of them).
    Status Load(const wxString& path, CsvCharset charset, const wxMBConv& local, size_t lines);
    bool ReadBytes(const wxString& path, size_t lines);
    // Checks the bytes read, or decodes them into UTF-8; false when they are
    // not text of the character set.
    bool TakeBytes(CsvCharset charset, const wxMBConv& local);
    bool DecodeInto(const wxMBConv& local, std::string& text) const;
    // Cuts the first count fields of the line in its bytes and hands each to
    // take(k, bytes, length, inFile), inFile telling whether the bytes are
    // the file's own; false, taking none, when the separator or the
    // delimiter is not ASCII. With writable, the held bytes that m_bytes
    // views, a quoted field is made over its own bytes there.
    template <typename Take>
    bool CutFields(const CsvChoices& choices, size_t count, Take take, char* writable) const;
    // Lets go of the bytes held.
    void Forget();

    // The bytes as read whole, or as read in part or decoded; m_bytes views
    // one of them.
    std::unique_ptr<char[]> m_read;
    std::string m_held;
    std::string_view m_bytes;
    std::vector<std::string> m_taken; // fields TakeFieldTexts could not make in place
    bool m_strict = true;
    size_t m_next = 0;       // where the next line starts
    bool m_more = false;     // whether NextLine has a line to give
    size_t m_lineStart = 0;  // the current line, without its line end
    size_t m_lineEnd = 0;
    bool m_lineHoldsControl = false;
};
