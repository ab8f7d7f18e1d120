#pragma once

#include "data/Records.h"

#include <wx/string.h>

#include <map>
#include <utility>
#include <vector>

// The settings store, of both scopes, and the settings file that keeps the
// global ones; the course file keeps the others. CData's members of the same
// names say what each does.
class CourseSettings
{
public:
    void DefineSetting(wxChar section, const wxString& key, const wxString& defaultValue);
    void DefineSetting(wxChar section, const wxString& key, int defaultValue);
    void DefineSettings();
    wxString GetSetting(wxChar section, const wxString& key) const;
    int GetIntSetting(wxChar section, const wxString& key) const;
    void SetSetting(wxChar section, const wxString& key, const wxString& value, bool global);
    void SetIntSetting(wxChar section, const wxString& key, int value, bool global);
    void ResetSetting(wxChar section, const wxString& key);
    void ResetCourseSettings();
    const SettingsMap& GetSettings() const { return m_settings; }
    std::vector<const SettingEntry*> SettingsToWrite(bool global) const;
    void ParseSettingLine(wxChar section, const wxString& text, bool global);

    // The settings file
    static wxString FilePath();
    // Reads the settings file; false when it was there and could not be read
    // to its end. Its copy and warning wait for KeepUnreadSettingsFile.
    bool LoadSettings();
    bool SaveSettings(const WindowPlacement& placement);
    // Keeps a copy of the damaged file the last load read and warns of it,
    // with more on a line of its own after the path; false when the copy
    // could not be made (it is tried again before the file is replaced).
    bool KeepUnreadSettingsFile(const wxString& more = wxString());

private:

    SettingsMap m_settings;
    // The settings file that the last load could not read to its end and
    // that is not yet kept aside; one that cannot be read at all is moved.
    wxString m_unreadSettingsFile;
};
