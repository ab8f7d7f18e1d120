#include "dictionary/core/CsvFile.h"

#include "data/CourseText.h"
#include "data/text/Utf8Text.h"
#include "dictionary/core/CsvFields.h"
#include "dictionary/core/FileBytes.h"
#include "dictionary/core/ImportText.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

// A byte that is a character of its own in every locale's character set:
// trail bytes of multi-byte sets start at 0x40, except the digits of
// GB18030's four-byte forms. A file is decoded in blocks that end after one.
bool IsPlainByte(unsigned char c)
{
    return c < 0x30 || (c > '9' && c < 0x40);
}

// In the course's text form an ASCII byte is the character it stands for:
// other characters are bytes of 0x80 and above, overlong forms are refused.
bool IsAsciiChar(wxUniChar c)
{
    return c.GetValue() < 0x80;
}

// The first byte c from p to end, or end.
const char* FindByte(const char* p, const char* end, char c)
{
    const void* const at = std::memchr(p, c, static_cast<size_t>(end - p));
    return at ? static_cast<const char*>(at) : end;
}

// Whether a file's bytes can be held twice, as an import holds them with the
// texts it makes of them, in the machine's memory.
bool CanHoldTwice(uint64_t size)
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (size > SIZE_MAX / 2)
        return false;
    return pages <= 0 || pageSize <= 0 || size <= uint64_t(pages) / 2 * uint64_t(pageSize);
}

bool FileLength(const wxString& path, uint64_t& length)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    const wxFileOffset offset = file.Length();
    length = offset < 0 ? 0 : uint64_t(offset);
    return offset >= 0;
}

// Reads the bytes of the file's first lines, as NextLine cuts them, into
// bytes; a file with fewer lines is read whole. Their length is found first,
// a block at a time, so that a line of a hundred megabytes is read once into
// room of its size instead of growing through copies of itself.
bool ReadFirstLineBytes(const wxString& path, size_t lines, std::string& bytes)
{
    constexpr size_t Chunk = size_t(1) << 16;
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    std::vector<char> chunk(Chunk);
    size_t length = 0;
    size_t ends = 0;
    bool afterReturn = false; // a line feed right after a return ends no line
    while (ends < lines) {
        const ssize_t got = file.Read(chunk.data(), Chunk);
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            break;
        size_t used = size_t(got);
        for (size_t i = 0; i < size_t(got); ++i) {
            const char c = chunk[i];
            const bool feedAfterReturn = afterReturn && c == '\n';
            afterReturn = c == '\r';
            if ((c == '\r' || c == '\n') && !feedAfterReturn && ++ends == lines) {
                used = i + 1;
                break;
            }
        }
        length += used;
    }
    bytes.clear();
    if (file.Seek(0) == wxInvalidOffset)
        return false;
    bytes.resize(length);
    size_t done = 0;
    while (done < length) {
        const ssize_t got = file.Read(&bytes[done], std::min(Chunk, length - done));
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            break;
        done += size_t(got);
    }
    bytes.resize(done);
    return true;
}

// A file that is not UTF-8 is decoded in blocks of about this size, so that
// no more than one block is held in wide characters.
const size_t kDecodeBlock = size_t(1) << 20;

// Where a quoted field that stands whole in the file closes, p being just
// after its opening delimiter: most close before the separator without a
// doubled delimiter. Null for any other.
const char* WholeQuotedClose(const char* p, const char* end, char separator, char delimiter)
{
    const char* const close = FindByte(p, end, delimiter);
    const char* const after = close < end ? close + 1 : end;
    if ((after == end || *after == separator) && !(after < end && *after == delimiter))
        return close;
    return nullptr;
}

// Makes a quoted field from p, just after its opening delimiter, to the
// separator that ends it, which it gives. Within the quotes a run goes to the
// next delimiter, a doubled one standing for itself; after them, to the
// separator. The field is made at to, which moves on, over its own bytes,
// which it never outgrows; where to is null, in quoted.
const char* UnquoteField(const char* p, const char* end, char separator, char delimiter, char*& to,
                         std::string& quoted)
{
    const auto append = [&](const char* from, const char* stop) {
        if (to) {
            std::memmove(to, from, static_cast<size_t>(stop - from));
            to += stop - from;
        } else {
            quoted.append(from, stop);
        }
    };
    while (p < end) {
        const char* const stop = FindByte(p, end, delimiter);
        append(p, stop);
        p = stop;
        if (p + 1 < end && p[1] == delimiter) {
            append(p, p + 1);
            p += 2;
            continue;
        }
        if (p < end)
            ++p;
        const char* const close = FindByte(p, end, separator);
        append(p, close);
        return close;
    }
    return p;
}

} // namespace

CsvFile::Status CsvFile::Read(const wxString& path, CsvCharset charset, const wxMBConv& local)
{
    return Load(path, charset, local, SIZE_MAX);
}

CsvFile::Status CsvFile::ReadFirstLines(const wxString& path, CsvCharset charset, size_t lines,
                                        const wxMBConv& local)
{
    return Load(path, charset, local, lines);
}

CsvFile::Status CsvFile::Load(const wxString& path, CsvCharset charset, const wxMBConv& local, size_t lines)
{
    Forget();
    m_more = false;
    m_next = m_lineStart = m_lineEnd = 0;
    m_lineHoldsControl = false;
    if (!wxFileExists(path))
        return Status::Missing;
    // Memory that is short ends the reading, not the program.
    try {
        if (!ReadBytes(path, lines) || !TakeBytes(charset, local)) {
            Forget();
            return Status::Unreadable;
        }
    } catch (const std::bad_alloc&) {
        Forget();
        return Status::Unreadable;
    }
    // A byte-order mark, in any character set, is U+FEFF in UTF-8 now.
    m_next = m_bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    m_more = !m_bytes.empty();
    return Status::Read;
}

bool CsvFile::ReadBytes(const wxString& path, size_t lines)
{
    uint64_t length = 0;
    if (!FileLength(path, length) || !CanHoldTwice(length))
        return false;
    if (lines == SIZE_MAX) {
        size_t size = 0;
        if (!ReadFileBytes(path, m_read, size))
            return false;
        m_bytes = std::string_view(m_read.get(), size);
    } else {
        if (!ReadFirstLineBytes(path, lines, m_held))
            return false;
        m_bytes = m_held;
    }
    return true;
}

bool CsvFile::TakeBytes(CsvCharset charset, const wxMBConv& local)
{
    const char* const bytes = m_bytes.data();
    const size_t size = m_bytes.size();
    m_strict = IsStrictUtf8(bytes, size);
    // The locale's UTF-8 goes through the C library's iconv, which takes
    // exactly what strict UTF-8 takes. The dialog's "UTF-8" is the
    // toolkit's, which takes surrogates and code points beyond U+10FFFF as
    // well, in the course's text form already; never an overlong form.
    if (charset == CsvCharset::Utf8)
        return m_strict || IsToolkitUtf8(bytes, size);
    if (local.IsUTF8())
        return m_strict;
    std::string text;
    if (!DecodeInto(local, text))
        return false;
    m_read.reset();
    m_held.swap(text);
    m_bytes = m_held;
    m_strict = IsStrictUtf8(m_held.data(), m_held.size());
    return true;
}

bool CsvFile::DecodeInto(const wxMBConv& local, std::string& text) const
{
    const char* const bytes = m_bytes.data();
    const size_t size = m_bytes.size();
    // Blocks end after a plain byte, so that no character is cut in two; a
    // set whose characters may hold a zero byte is decoded whole.
    const size_t block = local.GetMBNulLen() == 1 ? kDecodeBlock : size;
    std::vector<wchar_t> wide;
    wxLogNull quiet;
    size_t start = 0;
    while (start < size) {
        size_t end = std::min(size, start + block);
        if (end < size) {
            size_t cut = end;
            while (cut > start && !IsPlainByte(static_cast<unsigned char>(bytes[cut - 1])))
                --cut;
            if (cut == start) {
                cut = end;
                while (cut < size && !IsPlainByte(static_cast<unsigned char>(bytes[cut - 1])))
                    ++cut;
            }
            end = cut;
        }
        // A text has no more characters than bytes.
        wide.resize(end - start + 1);
        const size_t count = local.ToWChar(wide.data(), wide.size(), bytes + start, end - start);
        if (count == wxCONV_FAILED)
            return false;
        AppendUtf8(text, wide.data(), count, false);
        start = end;
    }
    return true;
}

void CsvFile::Forget()
{
    m_bytes = std::string_view();
    m_read.reset();
    m_held = std::string();
    m_strict = true;
}

size_t CsvFile::CountLines() const
{
    const auto count = [this](char end) {
        // A last line without its end counts too.
        return static_cast<size_t>(std::count(m_bytes.begin(), m_bytes.end(), end)) +
               (!m_bytes.empty() && m_bytes.back() != end ? 1 : 0);
    };
    const size_t feeds = count('\n');
    return feeds > 1 ? feeds : std::max(feeds, count('\r'));
}

bool CsvFile::NextLine()
{
    if (!m_more)
        return false;
    const char* const bytes = m_bytes.data();
    const size_t size = m_bytes.size();
    m_lineStart = m_next;
    // A line ends at its first return or line feed; a return and a line feed
    // after it are one line end. Both are controls: the scan that finds the
    // end also tells whether a control (C0, DEL, or C1 in UTF-8: C2 80 to
    // C2 9F) comes before it, so that a line without one is not read again.
    const std::string_view rest(bytes + m_lineStart, size - m_lineStart);
    m_lineEnd = size;
    m_lineHoldsControl = false;
    ForEachControlMarkUtf8(rest, [&](size_t i) {
        const auto c = static_cast<unsigned char>(rest[i]);
        if (c == '\r' || c == '\n') {
            m_lineEnd = m_lineStart + i;
            return true;
        }
        // A C2 just before the line end is the line's last byte.
        if (c != 0xC2 || (LeadsC1ControlUtf8(rest, i) && rest[i + 1] != '\r' && rest[i + 1] != '\n'))
            m_lineHoldsControl = true;
        return false;
    });
    if (m_lineEnd == size)
        m_next = size;
    else
        m_next = m_lineEnd + (bytes[m_lineEnd] == '\r' && m_lineEnd + 1 < size && bytes[m_lineEnd + 1] == '\n' ? 2 : 1);
    // A line end closes its line: nothing after the last one is a line.
    m_more = m_next < size;
    return true;
}

template <typename Take>
bool CsvFile::CutFields(const CsvChoices& choices, size_t count, Take take, char* writable) const
{
    if (!IsAsciiChar(choices.separator) || !IsAsciiChar(choices.delimiter))
        return false;

    // ParseCsvField's steps on the bytes: the separator, the delimiter and
    // white space are ASCII, so each is the character it stands for.
    const char separator = static_cast<char>(choices.separator.GetValue());
    const char delimiter = static_cast<char>(choices.delimiter.GetValue());
    const char* p = m_bytes.data() + m_lineStart;
    const char* end = m_bytes.data() + m_lineEnd;
    while (end > p && IsTrimmedByte(end[-1]))
        --end;
    std::string quoted;
    for (size_t k = 0; k < count; ++k) {
        while (p < end && IsTrimmedByte(*p))
            ++p;
        if (p == end) {
            take(k, p, 0, true);
            continue;
        }
        if (*p != delimiter) {
            const char* const stop = FindByte(p, end, separator);
            take(k, p, static_cast<size_t>(stop - p), true);
            p = stop < end ? stop + 1 : end;
            continue;
        }
        ++p;
        if (const char* const close = WholeQuotedClose(p, end, separator, delimiter)) {
            take(k, p, static_cast<size_t>(close - p), true);
            const char* const after = close < end ? close + 1 : end;
            p = after < end ? after + 1 : end;
            continue;
        }
        char* const begin = writable ? writable + (p - m_bytes.data()) : nullptr;
        char* to = begin;
        quoted.clear();
        p = UnquoteField(p, end, separator, delimiter, to, quoted);
        if (begin)
            take(k, begin, static_cast<size_t>(to - begin), true);
        else
            take(k, quoted.data(), quoted.size(), false);
        p = p < end ? p + 1 : end;
    }
    return true;
}

void CsvFile::GetFields(const CsvChoices& choices, wxString* fields, size_t count) const
{
    if (CutFields(
            choices, count,
            [&](size_t k, const char* bytes, size_t length, bool) {
                fields[k] = FromUtf8(std::string_view(bytes, length));
            },
            nullptr))
        return;
    wxString line = FromUtf8(GetLineBytes());
    for (size_t k = 0; k < count; ++k)
        fields[k] = ParseCsvField(line, choices.separator, choices.delimiter);
}

void CsvFile::GetFieldTexts(const CsvChoices& choices, std::string_view* fields, std::string* held,
                            size_t count) const
{
    const bool cut = CutFields(
        choices, count,
        [&](size_t k, const char* bytes, size_t length, bool inFile) {
            if (!inFile) {
                held[k].assign(bytes, length);
                bytes = held[k].data();
            }
            fields[k] = std::string_view(bytes, length);
        },
        nullptr);
    if (cut)
        return;
    wxString line = FromUtf8(GetLineBytes());
    for (size_t k = 0; k < count; ++k) {
        held[k] = ToUtf8(ParseCsvField(line, choices.separator, choices.delimiter));
        fields[k] = held[k];
    }
}

void CsvFile::TakeFieldTexts(const CsvChoices& choices, std::string_view* fields, size_t count, bool blankControls)
{
    char* const writable = m_read ? m_read.get() : m_held.data();
    const bool cut = CutFields(
        choices, count,
        [&](size_t k, const char* bytes, size_t length, bool) {
            char* const at = writable + (bytes - m_bytes.data());
            fields[k] = std::string_view(at, blankControls ? BlankControlsUtf8(at, length) : length);
        },
        writable);
    if (cut)
        return;
    if (m_taken.size() < count)
        m_taken.resize(count);
    GetFieldTexts(choices, fields, m_taken.data(), count);
    for (size_t k = 0; blankControls && k < count; ++k) {
        BlankControlsUtf8(m_taken[k]);
        fields[k] = m_taken[k];
    }
}
