#pragma once

#include <wx/string.h>

#include <array>
#include <vector>

// The fields of the course-file record being read: at most one text per tag
// byte, a later line replacing an earlier one with the same tag. The texts
// keep their storage between records, so that reading a field allocates
// nothing once the first records are through.
class RecordFields
{
public:
    // The text of tag, to be filled in; from now on the record has it.
    wxString& Slot(unsigned char tag);
    // The text of tag, empty when the record has none.
    const wxString& Get(unsigned char tag) const;
    bool Has(unsigned char tag) const { return m_present[tag]; }
    void Clear();

private:
    std::array<wxString, 256> m_texts;
    std::array<bool, 256> m_present{};
    std::vector<unsigned char> m_used;
};
