#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

// The fields of the course-file record being read: at most one text per tag
// byte, a later line replacing an earlier one with the same tag.
class RecordFields
{
public:
    void Set(unsigned char tag, wxString&& text);
    // The text of tag, empty when the record has none.
    const wxString& Get(unsigned char tag) const;
    bool Has(unsigned char tag) const;
    void Clear() { m_fields.clear(); }

private:
    // A record has a handful of fields: a short list beats a map.
    std::vector<std::pair<unsigned char, wxString>> m_fields;
};
