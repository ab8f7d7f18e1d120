#include "data/SettingsFileReader.h"

#include "data/CData.h"
#include "data/Utf8Text.h"
#include "data/ZipLineReader.h"

SettingsFileReader::SettingsFileReader(CData& data) : m_data(data), m_lines(*this)
{
}

void SettingsFileReader::ReadFile(const wxString& path)
{
    ZipLineReader::ReadFile(path, m_lines);
}

void SettingsFileReader::ReadEntry(const char* bytes, size_t length)
{
    m_lines.Feed(bytes, length);
}

void SettingsFileReader::OnLine(unsigned char tag, const char* text, size_t length)
{
    wxString value;
    DecodeUtf8(text, length, value);
    m_data.ParseSettingLine(static_cast<wxChar>(tag), value, true);
}
