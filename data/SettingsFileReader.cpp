/*
 * Passes bytes to a line splitter, which calls back with each line; the line is decoded and handed
 * to the settings as a global one.
 */
#include "data/SettingsFileReader.h"

#include "data/CourseSettings.h"
#include "data/ZipLineReader.h"
#include "data/text/Utf8Text.h"

#include <algorithm>

SettingsFileReader::SettingsFileReader(CourseSettings& settings) : m_settings(settings), m_lines(*this)
{
}

bool SettingsFileReader::ReadFile(const wxString& path)
{
    return ZipLineReader::ReadFile(path, m_lines, wxString(), MaxBytes) && m_lineCount <= MaxLines;
}

void SettingsFileReader::ReadEntry(const char* bytes, size_t length)
{
    m_lines.Feed(bytes, std::min(length, MaxBytes));
}

void SettingsFileReader::OnLine(unsigned char tag, const char* text, size_t length)
{
    // Lines past the bound are still counted, which is how ReadFile learns that there were too
    // many.
    if (++m_lineCount > MaxLines)
        return;
    wxString value;
    DecodeUtf8(text, length, value);
    m_settings.ParseSettingLine(static_cast<wxChar>(tag), value, true);
}
