/*
 * Holds the settings as one constant table, its rows built by a small helper for each kind of
 * default, and finds a setting's scope by searching that table from the top.
 */
#include "data/SettingsTable.h"

#include <algorithm>

namespace {

using Kind = SettingDefinition::Kind;
// Names for the last argument of a row, where a bare true or false would be easy to mix up.
constexpr bool Global = true;
constexpr bool Course = false;

// The row keeps the pointers and copies no characters, so key and value must outlive the table, as
// string literals do. The number of a Text row is 0 and has no meaning.
SettingDefinition Text(wxChar section, const char* key, const char* value, bool global)
{
    return {section, key, Kind::Text, value, 0, global};
}

SettingDefinition Int(wxChar section, const char* key, int value, bool global)
{
    return {section, key, Kind::Int, "", value, global};
}

// The row carries no default of its own: text and number are empty, and only the kind marks it as
// a folder.
SettingDefinition Folder(wxChar section, const char* key, bool global)
{
    return {section, key, Kind::HomeFolder, "", 0, global};
}

} // namespace

const std::vector<SettingDefinition>& SettingDefinitions()
{
    // Built at the first call and kept until the program ends, so references to it stay valid. A
    // key alone does not name a row: "left" is -1 in section 'w' and 0 in 'z'.
    static const std::vector<SettingDefinition> table = {
        Text('d', "file", "default", Global),
        Int('f', "learn_size", 18, Global),
        Int('f', "card_size", 36, Global),
        Text('g', "active", "", Course),
        Text('g', "exclude", "", Course),
        Text('g', "cut", "", Course),
        Text('i', "ignore", "", Global),
        Text('i', "ignore_start", "", Global),
        Text('l', "student", "", Course),
        Text('l', "foreign", "", Course),
        Text('l', "native", "", Course),
        Int('l', "language", 1, Global),
        Text('l', "author", "", Course),
        Text('l', "license", "", Course),
        Text('o', "autosave", "", Global),
        Int('o', "hint", 1, Global),
        Int('s', "enabled", 0, Course),
        Folder('s', "path", Course),
        Int('s', "file_layout", 0, Course),
        Int('t', "total", 0, Course),
        Int('w', "left", -1, Global),
        Int('w', "top", -1, Global),
        Int('w', "width", 600, Global),
        Int('w', "height", 600, Global),
        Int('w', "maximized", 0, Global),
        Int('x', "learn_manual", 1, Course),
        Int('x', "learn_auto", 0, Course),
        Int('x', "card", 1, Course),
        Int('x', "for_nat", 1, Course),
        Int('x', "nat_for", 1, Course),
        Int('x', "spelling", 1, Course),
        Int('z', "fullscreen", 1, Global),
        Int('z', "top", 0, Global),
        Int('z', "bottom", 0, Global),
        Int('z', "left", 0, Global),
        Int('z', "right", 0, Global),
        Folder('z', "path", Global),
        Int('z', "format", 0, Global),
        Int('z', "key_code", 0, Global),
        Int('z', "modifiers", 0, Global),
    };
    return table;
}

SettingScope FindSettingScope(wxChar section, const wxString& key)
{
    const auto& table = SettingDefinitions();
    // Section and key must both match, with case: 's' with "path" gives Course, 'z' with "path"
    // gives Global, and 'd' with "path" gives Unknown.
    const auto it = std::find_if(table.begin(), table.end(), [&](const SettingDefinition& d) {
        return d.section == section && key == d.key;
    });
    if (it == table.end())
        return SettingScope::Unknown;
    return it->global ? SettingScope::Global : SettingScope::Course;
}
