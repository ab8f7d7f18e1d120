#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The fields of the course-file record being read: at most one text per tag
// byte, a later line replacing an earlier one with the same tag. A text is
// kept as the UTF-8 bytes of its line, the form the course holds it in; a
// line that is not UTF-8 gives an empty text. The texts keep their storage
// between records, so that reading a field allocates nothing once the first
// records are through.
class RecordFields
{
public:
    // The line's bytes become the text of tag; from now on the record has it.
    // False when they are not UTF-8.
    bool Set(unsigned char tag, const char* bytes, size_t length);
    // The text of tag, empty when the record has none.
    std::string_view Get(unsigned char tag) const;
    bool Has(unsigned char tag) const { return m_present[tag]; }
    void Clear();

private:
    struct Span
    {
        size_t offset = 0;
        size_t length = 0;
    };

    std::string m_bytes; // the texts of the record, one after the other
    std::array<Span, 256> m_spans{};
    std::array<bool, 256> m_present{};
    std::vector<unsigned char> m_used;
};
