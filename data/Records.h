#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// One foreign word of the course.
struct ForeignWord
{
    std::string text;
    std::string spelling;
};

// One native translation of a foreign word, with the learner's marks.
struct NativeEntry
{
    int foreignId = 0;
    std::string text;
    bool toLearn = false;
    int right = 0;
    int wrong = 0;
};

// What the walks over all native entries need of one entry, kept by entry id
// apart from the entry's text and marks: such a walk reads only this array,
// in order.
struct NativeSlot
{
    int foreignId = 0;
    bool toLearn = false;
    bool present = false; // false for an id that was never given or whose entry was removed
};

// An expression in the course's form with its hash, made once for many
// words (CourseRecords::PrepareExpression).
struct PreparedExpression
{
    std::string text;
    std::string translation;
    uint32_t hash = 0;
};

// An example phrase of a foreign word.
struct Expression
{
    int foreignId = 0;
    std::string text;
    std::string translation;
};

// One setting of the store.
struct SettingEntry
{
    wxChar section = 0;
    wxString key;
    wxString value;
    wxString defaultValue;
    bool isSet = false;
    bool global = false;
};

// Orders settings by section, then by key in UTF-16 code units.
struct SettingKeyLess
{
    bool operator()(const std::pair<wxChar, wxString>& a, const std::pair<wxChar, wxString>& b) const;
};

using SettingsMap = std::map<std::pair<wxChar, wxString>, SettingEntry, SettingKeyLess>;

// Where the main window stands, as the settings file keeps it.
struct WindowPlacement
{
    int left = -1;
    int top = -1;
    int width = 600;
    int height = 600;
    bool maximized = false;
};
