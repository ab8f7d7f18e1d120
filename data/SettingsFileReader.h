#pragma once

#include "data/engine/LineSplitter.h"

#include <wx/string.h>

class CourseSettings;

// Reads the settings file: every line is a setting line, stored as global.
// The program has about forty settings: lines past MaxLines, or text past
// MaxBytes, count as damage and are not read, so that a huge file cannot stall
// the start; the defaults stand for what is not read.
class SettingsFileReader : private LineSplitter::Handler
{
public:
    static constexpr size_t MaxLines = 10000;
    static constexpr size_t MaxBytes = 1024 * 1024;

    explicit SettingsFileReader(CourseSettings& settings);

    // True when the file was read to its end, with no line past the bounds.
    bool ReadFile(const wxString& path);
    // The bytes of the settings archive's entry.
    void ReadEntry(const char* bytes, size_t length);

private:
    void OnLine(unsigned char tag, const char* text, size_t length) override;

    CourseSettings& m_settings;
    LineSplitter m_lines;
    size_t m_lineCount = 0;
};
