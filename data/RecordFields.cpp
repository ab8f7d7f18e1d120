#include "data/RecordFields.h"

wxString& RecordFields::Slot(unsigned char tag)
{
    if (!m_present[tag]) {
        m_present[tag] = true;
        m_used.push_back(tag);
    }
    return m_texts[tag];
}

const wxString& RecordFields::Get(unsigned char tag) const
{
    static const wxString none;
    return m_present[tag] ? m_texts[tag] : none;
}

void RecordFields::Clear()
{
    for (unsigned char tag : m_used)
        m_present[tag] = false;
    m_used.clear();
}
