#pragma once

#include <wx/string.h>

#include <string>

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

// Where the main window stands, as the settings file keeps it.
struct WindowPlacement
{
    int left = -1;
    int top = -1;
    int width = 600;
    int height = 600;
    bool maximized = false;
};
