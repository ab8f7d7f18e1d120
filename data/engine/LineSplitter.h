#pragma once

#include <cstddef>
#include <string>

// Cuts the bytes of a course or settings file's entry into tagged lines, as
// they arrive in blocks. A line is one tag byte, its text and a line feed; a
// zero byte where a line would start is skipped. Lines are kept whole up to
// MaxLineBytes; beyond that (no course has such texts, a damaged or hostile
// file can) the rest of the line is dropped, so that memory stays bounded.
class LineSplitter
{
public:
    class Handler
    {
    public:
        virtual ~Handler() = default;
        // One finished line: its tag and the bytes of its text (no line feed).
        virtual void OnLine(unsigned char tag, const char* text, size_t length) = 0;
    };

    static constexpr size_t MaxLineBytes = 16 * 1024 * 1024;

    explicit LineSplitter(Handler& handler) : m_handler(handler) {}

    void Feed(const char* bytes, size_t length);
    // True when bytes came after the last line feed; they belong to no line.
    bool HasBytesAfterLastLine() const { return m_bytesAfterLine; }
    // True when a line was longer than MaxLineBytes and lost its end.
    bool CutLongLine() const { return m_cut; }

private:
    void Keep(const char* bytes, size_t length);

    Handler& m_handler;
    std::string m_text; // text of a line that spans blocks
    unsigned char m_tag = 0;
    bool m_inLine = false;
    bool m_bytesAfterLine = false;
    bool m_cut = false;
};
