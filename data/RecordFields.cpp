#include "data/RecordFields.h"

void RecordFields::Set(unsigned char tag, wxString&& text)
{
    for (auto& field : m_fields) {
        if (field.first == tag) {
            field.second = std::move(text);
            return;
        }
    }
    m_fields.emplace_back(tag, std::move(text));
}

const wxString& RecordFields::Get(unsigned char tag) const
{
    static const wxString none;
    for (const auto& field : m_fields) {
        if (field.first == tag)
            return field.second;
    }
    return none;
}

bool RecordFields::Has(unsigned char tag) const
{
    for (const auto& field : m_fields) {
        if (field.first == tag)
            return true;
    }
    return false;
}
