#include "data/AppFolders.h"
#include "data/CData.h"
#include "data/IntText.h"
#include "data/SettingsTable.h"

namespace {

// Sort weight of one code point as its leading UTF-16 code unit, so that
// characters beyond the BMP order as their surrogates would.
unsigned Utf16Lead(wxUniChar c)
{
    const unsigned v = c.GetValue();
    return v >= 0x10000 ? 0xD800 + ((v - 0x10000) >> 10) : v;
}

unsigned Utf16Trail(wxUniChar c)
{
    const unsigned v = c.GetValue();
    return v >= 0x10000 ? 0xDC00 + ((v - 0x10000) & 0x3FF) : 0;
}

bool Utf16Less(const wxString& a, const wxString& b)
{
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
        const wxUniChar ca = *ia;
        const wxUniChar cb = *ib;
        if (ca == cb)
            continue;
        const unsigned la = Utf16Lead(ca), lb = Utf16Lead(cb);
        if (la != lb)
            return la < lb;
        return Utf16Trail(ca) < Utf16Trail(cb);
    }
    return ia == a.end() && ib != b.end();
}

} // namespace

bool SettingKeyLess::operator()(const std::pair<wxChar, wxString>& a, const std::pair<wxChar, wxString>& b) const
{
    if (a.first != b.first)
        return Utf16Lead(a.first) < Utf16Lead(b.first);
    return Utf16Less(a.second, b.second);
}

void CData::DefineSetting(wxChar section, const wxString& key, const wxString& defaultValue)
{
    SettingEntry entry;
    entry.section = section;
    entry.key = key;
    entry.value = defaultValue;
    entry.defaultValue = defaultValue;
    m_settings[{section, key}] = entry;
}

void CData::DefineSetting(wxChar section, const wxString& key, int defaultValue)
{
    DefineSetting(section, key, IntToText(defaultValue));
}

void CData::DefineSettings()
{
    for (const SettingDefinition& d : SettingDefinitions()) {
        switch (d.kind) {
        case SettingDefinition::Kind::Text:
            DefineSetting(d.section, d.key, wxString::FromUTF8(d.text));
            break;
        case SettingDefinition::Kind::Int:
            DefineSetting(d.section, d.key, d.number);
            break;
        case SettingDefinition::Kind::HomeFolder:
            DefineSetting(d.section, d.key, GetHomeFolder());
            break;
        }
    }
}

wxString CData::GetSetting(wxChar section, const wxString& key) const
{
    auto it = m_settings.find({section, key});
    return it == m_settings.end() ? wxString() : it->second.value;
}

int CData::GetIntSetting(wxChar section, const wxString& key) const
{
    auto it = m_settings.find({section, key});
    return it == m_settings.end() ? 0 : ReadInt(it->second.value);
}

bool CData::IsSoundEnabled() const
{
    return GetIntSetting('s', "enabled") != 0;
}

void CData::SetSetting(wxChar section, const wxString& key, const wxString& value, bool global)
{
    auto it = m_settings.find({section, key});
    if (it == m_settings.end()) {
        SettingEntry entry;
        entry.section = section;
        entry.key = key;
        entry.value = value;
        entry.defaultValue = value;
        entry.isSet = true;
        entry.global = global;
        m_settings.emplace(std::make_pair(section, key), entry);
        return;
    }
    it->second.value = value;
    it->second.isSet = true;
    it->second.global = global;
}

void CData::SetIntSetting(wxChar section, const wxString& key, int value, bool global)
{
    SetSetting(section, key, IntToText(value), global);
}

void CData::ResetSetting(wxChar section, const wxString& key)
{
    auto it = m_settings.find({section, key});
    if (it != m_settings.end())
        it->second.value = it->second.defaultValue;
}

void CData::ResetCourseSettings()
{
    for (auto& item : m_settings) {
        if (!item.second.global)
            item.second.value = item.second.defaultValue;
    }
}

std::vector<const SettingEntry*> CData::SettingsToWrite(bool global) const
{
    std::vector<const SettingEntry*> entries;
    for (const auto& item : m_settings) {
        const SettingEntry& e = item.second;
        if (e.isSet && e.global == global && e.value != e.defaultValue)
            entries.push_back(&e);
    }
    return entries;
}
