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
    // The bytes of the settings archive's entry.
    void ReadEntry(const char* bytes, size_t length);

private:
    void OnLine(unsigned char tag, const char* text, size_t length) override;

    CData& m_data;
    LineSplitter m_lines;
};
