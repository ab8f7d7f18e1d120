#pragma once

#include <wx/string.h>

#include <vector>

// Which file a setting belongs to.
enum class SettingScope { Unknown, Global, Course };

// One row of the table of settings: the only place where a key, its default
// and its scope are declared. Both file readers and writers go by it.
struct SettingDefinition
{
    enum class Kind { Text, Int, HomeFolder };

    wxChar section;
    const char* key;
    Kind kind;
    const char* text; // default of a Text row
    int number;       // default of an Int row
    bool global;      // true: settings file; false: course file
};

// Every setting in the order in which they are defined.
const std::vector<SettingDefinition>& SettingDefinitions();

// The scope the table gives the pair, Unknown for a pair it does not define.
SettingScope FindSettingScope(wxChar section, const wxString& key);
