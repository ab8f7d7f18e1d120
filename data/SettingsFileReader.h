#pragma once

#include "data/LineSplitter.h"

#include <wx/string.h>

class CData;

// Reads the settings file: every line is a setting line, stored as global.
class SettingsFileReader : private LineSplitter::Handler
{
public:
    explicit SettingsFileReader(CData& data);

    void ReadFile(const wxString& path);

private:
    void OnLine(unsigned char tag, const char* text, size_t length) override;

    CData& m_data;
    LineSplitter m_lines;
};
