/*
 * Keeps settings in a map by section and key and moves values between that map, the table of
 * definitions and the settings file. DefineSettings fills the map with defaults; a file's line
 * then enters through ParseSettingLine and SetSetting, which marks the entry as set and gives it a
 * scope, and SettingsToWrite picks by those marks what to save. Definitions have to come before
 * loaded values, since DefineSetting replaces an existing entry whole. A failed load leaves its
 * path in m_unreadSettingsFile, and SaveSettings writes nothing until that file has been kept.
 */
#include "data/CourseSettings.h"

#include "data/AppFolders.h"
#include "data/DamagedFile.h"
#include "data/IntText.h"
#include "data/SettingsFileReader.h"
#include "data/SettingsTable.h"
#include "data/ZipLineWriter.h"
#include "data/engine/LineWriter.h"

#include <wx/filefn.h>
#include <wx/translation.h>

namespace {

// Sort weight of one code point as its leading UTF-16 code unit, so that
// characters beyond the BMP order as their surrogates would.
unsigned Utf16Lead(wxUniChar c)
{
    const unsigned v = c.GetValue();
    // U+1F600 gives 0xD800 + (0xF600 >> 10) = 0xD83D, so it sorts before U+FF21 although its code
    // point is larger.
    return v >= 0x10000 ? 0xD800 + ((v - 0x10000) >> 10) : v;
}

unsigned Utf16Trail(wxUniChar c)
{
    const unsigned v = c.GetValue();
    // For U+1F600 this is 0xDC00 + 0x200 = 0xDE00. It decides only between different characters
    // whose lead units are equal.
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
    // Reached when one text is the start of the other: "ab" comes before "abc", and equal texts
    // give false, as a strict order requires.
    return ia == a.end() && ib != b.end();
}

} // namespace

bool SettingKeyLess::operator()(const std::pair<wxChar, wxString>& a, const std::pair<wxChar, wxString>& b) const
{
    if (a.first != b.first)
        return Utf16Lead(a.first) < Utf16Lead(b.first);
    return Utf16Less(a.second, b.second);
}

// The value starts equal to the default, so SettingsToWrite passes the entry over until something
// changes it.
void CourseSettings::DefineSetting(wxChar section, const wxString& key, const wxString& defaultValue)
{
    SettingEntry entry;
    entry.section = section;
    entry.key = key;
    entry.value = defaultValue;
    entry.defaultValue = defaultValue;
    m_settings[{section, key}] = entry;
}

void CourseSettings::DefineSetting(wxChar section, const wxString& key, int defaultValue)
{
    DefineSetting(section, key, IntToText(defaultValue));
}

void CourseSettings::DefineSettings()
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
            // The folder is known only at run time, so the table gives just the kind and the
            // default is looked up here.
            DefineSetting(d.section, d.key, GetHomeFolder());
            break;
        }
    }
}

wxString CourseSettings::GetSetting(wxChar section, const wxString& key) const
{
    auto it = m_settings.find({section, key});
    return it == m_settings.end() ? wxString() : it->second.value;
}

// Reads the number from the stored text at each call; an unknown key gives 0.
int CourseSettings::GetIntSetting(wxChar section, const wxString& key) const
{
    auto it = m_settings.find({section, key});
    return it == m_settings.end() ? 0 : ReadInt(it->second.value);
}

void CourseSettings::SetSetting(wxChar section, const wxString& key, const wxString& value, bool global)
{
    auto it = m_settings.find({section, key});
    if (it == m_settings.end()) {
        SettingEntry entry;
        entry.section = section;
        entry.key = key;
        entry.value = value;
        // A key without a definition takes its first value as its default: after a first "5"
        // ResetSetting returns to "5", and SettingsToWrite lists the entry once the value differs
        // from that.
        entry.defaultValue = value;
        entry.isSet = true;
        entry.global = global;
        m_settings.emplace(std::make_pair(section, key), entry);
        return;
    }
    it->second.value = value;
    it->second.isSet = true;
    // The scope follows the latest call, so it decides which of the two SettingsToWrite lists the
    // entry appears in.
    it->second.global = global;
}

void CourseSettings::SetIntSetting(wxChar section, const wxString& key, int value, bool global)
{
    SetSetting(section, key, IntToText(value), global);
}

void CourseSettings::ResetSetting(wxChar section, const wxString& key)
{
    auto it = m_settings.find({section, key});
    // isSet stays as it was; the value now equals the default, which is enough to keep the entry
    // out of SettingsToWrite.
    if (it != m_settings.end())
        it->second.value = it->second.defaultValue;
}

void CourseSettings::ResetCourseSettings()
{
    for (auto& item : m_settings) {
        if (!item.second.global)
            item.second.value = item.second.defaultValue;
    }
}

std::vector<const SettingEntry*> CourseSettings::SettingsToWrite(bool global) const
{
    std::vector<const SettingEntry*> entries;
    for (const auto& item : m_settings) {
        const SettingEntry& e = item.second;
        // A value set back to its default is left out, since the definitions supply it again. The
        // pointers lead into m_settings, so a later change shows through them.
        if (e.isSet && e.global == global && e.value != e.defaultValue)
            entries.push_back(&e);
    }
    return entries;
}

void CourseSettings::ParseSettingLine(wxChar section, const wxString& text, bool global)
{
    const size_t equals = text.find('=');
    if (equals == wxString::npos)
        return;
    // The first character is not part of the key: in "wleft=10" equals is 5, and Mid(1, 4) gives
    // "left". With '=' in front, equals - 1 would wrap, hence the empty key. Further '=' signs
    // belong to the value.
    const wxString key = equals > 0 ? text.Mid(1, equals - 1) : wxString();
    // A file sets only keys of its own scope: a course from elsewhere must not
    // change the installation, nor the settings file a course.
    const SettingScope scope = FindSettingScope(section, key);
    // Only the opposite scope is refused; any other result goes on to SetSetting.
    if (scope == (global ? SettingScope::Course : SettingScope::Global))
        return;
    SetSetting(section, key, text.Mid(equals + 1), global);
}

// --- settings file ------------------------------------------------------------------

wxString CourseSettings::FilePath()
{
    return GetHomeFolder() + "settings";
}

bool CourseSettings::LoadSettings()
{
    const wxString path = FilePath();
    // Without a file the defaults stand, which counts as a successful load.
    if (!wxFileExists(path))
        return true;
    if (SettingsFileReader(*this).ReadFile(path))
        return true;
    m_unreadSettingsFile = path;
    return false;
}

// Where the settings file cannot be read at all (another user's), it is
// moved aside, so that this run's settings can be written in its place.
bool CourseSettings::KeepUnreadSettingsFile(const wxString& more)
{
    if (m_unreadSettingsFile.empty())
        return true;
    // With moveUnreadable true, Kept::Unreadable cannot come back, so Failed is the one result to
    // test.
    if (KeepDamagedFile(m_unreadSettingsFile, _("Settings file could not be read to its end, a copy is kept"), true,
                        more) == Kept::Failed)
        return false;
    // Forgotten only after success, so a failed attempt is repeated by the next call and a
    // successful one makes no second copy.
    m_unreadSettingsFile.clear();
    return true;
}

bool CourseSettings::SaveSettings(const WindowPlacement& placement)
{
    // The stored rectangle is left alone while maximized, so the last normal position and size
    // survive.
    if (placement.maximized) {
        SetIntSetting('w', "maximized", 1, true);
    } else {
        SetIntSetting('w', "left", placement.left, true);
        SetIntSetting('w', "top", placement.top, true);
        SetIntSetting('w', "width", placement.width, true);
        SetIntSetting('w', "height", placement.height, true);
        SetIntSetting('w', "maximized", 0, true);
    }
    // This must precede WriteFile, which replaces the file at the same path.
    if (!KeepUnreadSettingsFile())
        return false;
    return ZipLineWriter::WriteFile(FilePath(), "settings.ini", [this](LineWriter& out) {
        for (const SettingEntry* setting : SettingsToWrite(true))
            out.SettingLine(setting->section, setting->key, setting->value);
    });
}
