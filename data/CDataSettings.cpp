// The settings store's members, which the settings answer.
#include "data/CDataParts.h"

#include <wx/translation.h>

void CData::DefineSetting(wxChar section, const wxString& key, const wxString& defaultValue)
{
    m_parts->settings.DefineSetting(section, key, defaultValue);
}

void CData::DefineSetting(wxChar section, const wxString& key, int defaultValue)
{
    m_parts->settings.DefineSetting(section, key, defaultValue);
}

void CData::DefineSettings()
{
    m_parts->settings.DefineSettings();
}

wxString CData::GetSetting(wxChar section, const wxString& key) const
{
    return m_parts->settings.GetSetting(section, key);
}

int CData::GetIntSetting(wxChar section, const wxString& key) const
{
    return m_parts->settings.GetIntSetting(section, key);
}

bool CData::IsSoundEnabled() const
{
    return GetIntSetting('s', "enabled") != 0;
}

void CData::SetSetting(wxChar section, const wxString& key, const wxString& value, bool global)
{
    m_parts->settings.SetSetting(section, key, value, global);
}

void CData::SetIntSetting(wxChar section, const wxString& key, int value, bool global)
{
    m_parts->settings.SetIntSetting(section, key, value, global);
}

void CData::ResetSetting(wxChar section, const wxString& key)
{
    m_parts->settings.ResetSetting(section, key);
}

void CData::ResetCourseSettings()
{
    m_parts->settings.ResetCourseSettings();
}

std::vector<const SettingEntry*> CData::SettingsToWrite(bool global) const
{
    return m_parts->settings.SettingsToWrite(global);
}

void CData::ParseSettingLine(wxChar section, const wxString& text, bool global)
{
    m_parts->settings.ParseSettingLine(section, text, global);
}

void CData::LoadSettings()
{
    const bool whole = m_parts->settings.LoadSettings();
    // A damaged file that gave no name names no course; a whole one without
    // the line names the default. Where the name has no file, the course the
    // learner saved last is the one to show, not an empty one.
    const auto file = GetSettings().find({'d', "file"});
    const bool named = whole || (file != GetSettings().end() && file->second.isSet);
    wxString opened;
    if (!named || !m_parts->courseFiles.HasCourseFile(GetSetting('d', "file"))) {
        const wxString last = m_parts->courseFiles.LastSavedCourse();
        if (!last.empty()) {
            SetSetting('d', "file", last, true);
            opened = wxString::Format(_("The course saved last is opened: %s"), last);
        }
    }
    // The learner hears of the damage now, with the course that is opened.
    m_parts->settings.KeepUnreadSettingsFile(opened);
}

bool CData::SaveSettings(const WindowPlacement& placement)
{
    return m_parts->settings.SaveSettings(placement);
}

const SettingsMap& CData::GetSettings() const
{
    return m_parts->settings.GetSettings();
}
