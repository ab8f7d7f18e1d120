/*
 * Checks the settings held by the course data: their defaults and scopes, how text turns into
 * numbers, what a reset touches, and which entries are due to be written and in what order. A
 * setting is a pair of section and key with a text value, and numbers are read from that text on
 * demand. The thread through the tests is SettingsToWrite, which hands out an entry only when its
 * text differs from its default, separately for global and course settings.
 */
#include "data/IntText.h"
#include "data/SettingsTable.h"
#include "tests/support/DataTest.h"
#include <wx/filefn.h>

namespace {

using CDataSettings = DataTest;

// One row of the table, compared with both the definitions and the live settings of a new course.
struct Expected
{
    wxChar section;
    const char* key;
    wxString value; // "~" stands for the application folder
    bool global;
};

} // namespace

TEST_F(CDataSettings, DefaultsMatchTheTable)
{
    const std::vector<Expected> table = {
        {'d', "file", "default", true},      {'f', "learn_size", "18", true}, {'f', "card_size", "36", true},
        {'g', "active", "", false},          {'g', "exclude", "", false},     {'g', "cut", "", false},
        {'i', "ignore", "", true},           {'i', "ignore_start", "", true}, {'l', "student", "", false},
        {'l', "foreign", "", false},         {'l', "native", "", false},      {'l', "language", "1", true},
        {'l', "author", "", false},          {'l', "license", "", false},     {'o', "autosave", "", true},
        {'o', "hint", "1", true},            {'s', "enabled", "0", false},    {'s', "path", "~", false},
        {'s', "file_layout", "0", false},    {'t', "total", "0", false},      {'w', "left", "-1", true},
        {'w', "top", "-1", true},            {'w', "width", "600", true},     {'w', "height", "600", true},
        {'w', "maximized", "0", true},       {'x', "learn_manual", "1", false}, {'x', "learn_auto", "0", false},
        {'x', "card", "1", false},           {'x', "for_nat", "1", false},    {'x', "nat_for", "1", false},
        {'x', "spelling", "1", false},       {'z', "fullscreen", "1", true},  {'z', "top", "0", true},
        {'z', "bottom", "0", true},          {'z', "left", "0", true},        {'z', "right", "0", true},
        {'z', "path", "~", true},            {'z', "format", "0", true},      {'z', "key_code", "0", true},
        {'z', "modifiers", "0", true},
    };
    // The loop looks just at the rows listed here, so the sizes are compared first; otherwise a
    // definition missing from the table would go unnoticed.
    ASSERT_EQ(SettingDefinitions().size(), table.size());
    EXPECT_EQ(data->GetSettings().size(), table.size());
    for (const Expected& e : table) {
        // The folder depends on where the test runs, so it can't stand in the table itself.
        const wxString expected = e.value == "~" ? home.AppFolder() : e.value;
        auto it = data->GetSettings().find({e.section, e.key});
        ASSERT_NE(it, data->GetSettings().end()) << e.key;
        EXPECT_EQ(it->second.value, expected) << e.key;
        EXPECT_EQ(it->second.defaultValue, expected) << e.key;
        // A default counts as not set, which fits the empty write lists below.
        EXPECT_FALSE(it->second.isSet) << e.key;
        EXPECT_EQ(FindSettingScope(e.section, e.key),
                  e.global ? SettingScope::Global : SettingScope::Course) << e.key;
    }
    EXPECT_EQ(FindSettingScope('q', "file"), SettingScope::Unknown);
    EXPECT_EQ(data->GetIntSetting('w', "left"), -1);
    // The default of this setting is an empty text, which reads as 0.
    EXPECT_EQ(data->GetIntSetting('o', "autosave"), 0);
    EXPECT_TRUE(data->SettingsToWrite(true).empty());
    EXPECT_TRUE(data->SettingsToWrite(false).empty());
}

// Leading blanks are skipped, then come an optional sign and digits up to the first other
// character. Without a digit right there the result is 0, so "- 1" gives 0. Numbers too large for
// an int stop at its limits.
TEST(IntText, ReadsLeadingNumber)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"12 words", 12}, {" -1", -1}, {"+7", 7}, {"7a", 7}, {"abc", 0}, {"", 0}, {"- 1", 0},
        {"\t42", 42}, {"007", 7}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInt(c.first), c.second) << c.first;
    EXPECT_EQ(IntToText(-5), "-5");
    EXPECT_EQ(IntToText(0), "0");
}

TEST_F(CDataSettings, IntegerSettingsAndUndefinedPairs)
{
    // Reading a pair without a definition gives 0 or an empty text. It must not create an entry,
    // and neither must the reset further down; the count in the last line checks both.
    EXPECT_EQ(data->GetIntSetting('q', "nothing"), 0);
    EXPECT_EQ(data->GetSetting('q', "nothing"), "");
    data->SetSetting('o', "autosave", "7a", true);
    // The text is kept as it was given and read as a number only when asked for, so "7a" gives 7.
    EXPECT_EQ(data->GetIntSetting('o', "autosave"), 7);
    data->SetIntSetting('o', "autosave", -3, true);
    EXPECT_EQ(data->GetSetting('o', "autosave"), "-3");

    // An undefined pair takes its first value as default and is not written.
    data->SetSetting('q', "new", "first", true);
    EXPECT_EQ(data->GetSetting('q', "new"), "first");
    // Matches on the key alone, which is enough because "new" is used in one section here.
    auto written = [&](bool global, const wxString& key) {
        for (const SettingEntry* e : data->SettingsToWrite(global))
            if (e->key == key)
                return true;
        return false;
    };
    EXPECT_FALSE(written(true, "new"));
    // The default is still "first", so now the two differ and the pair is due for writing.
    data->SetSetting('q', "new", "second", true);
    EXPECT_TRUE(written(true, "new"));
    data->ResetSetting('q', "nothing");
    EXPECT_EQ(data->GetSettings().count({'q', "nothing"}), 0u);
}

TEST_F(CDataSettings, SetAndResetRules)
{
    // Set to default: marked set but never written.
    data->SetSetting('w', "width", "600", true);
    EXPECT_TRUE(data->SettingsToWrite(true).empty());
    // Away from the default and back again: what counts is the present value, not that there was a
    // change.
    data->SetIntSetting('w', "width", 800, true);
    data->SetIntSetting('w', "width", 600, true);
    EXPECT_TRUE(data->SettingsToWrite(true).empty());

    // Same key in two sections are two settings.
    data->SetIntSetting('w', "left", 5, true);
    EXPECT_EQ(data->GetIntSetting('z', "left"), 0);
    data->SetSetting('s', "path", "/snd/", false);
    // The sound path has just changed, yet the path in section z still has its default.
    EXPECT_EQ(data->GetSetting('z', "path"), home.AppFolder());

    // Number-equal but text-different is written.
    data->SetIntSetting('o', "autosave", 0, true);
    // The two are w left and o autosave. The latter has an empty default, and "0" is another text
    // although both read as 0.
    ASSERT_EQ(data->SettingsToWrite(true).size(), 2u);

    data->SetSetting('l', "student", "Ann", false);
    data->SetIntSetting('s', "enabled", 1, false);
    data->SetSetting('d', "file", "spanish", true);
    // Student, enabled and the sound path set further up.
    ASSERT_EQ(data->SettingsToWrite(false).size(), 3u);
    // Puts back the course settings alone: the global d file keeps "spanish", while the sound path
    // returns to the application folder.
    data->ResetCourseSettings();
    EXPECT_EQ(data->GetSetting('l', "student"), "");
    EXPECT_FALSE(data->IsSoundEnabled());
    EXPECT_EQ(data->GetSetting('s', "path"), home.AppFolder());
    EXPECT_EQ(data->GetSetting('d', "file"), "spanish");
    EXPECT_TRUE(data->SettingsToWrite(false).empty());

    // No group A exists, but the text is stored all the same, so there is a value for the reset to
    // take back.
    ASSERT_TRUE(data->SetActiveGroups("A;"));
    data->ResetSetting('g', "active");
    EXPECT_EQ(data->GetSetting('g', "active"), "");
    EXPECT_TRUE(data->SettingsToWrite(false).empty());
}

// The values are set out of order on purpose. Sections sort by character code, so W comes before
// d.
TEST_F(CDataSettings, WrittenInSectionThenKeyOrder)
{
    data->SetIntSetting('w', "width", 1, true);
    data->SetIntSetting('w', "top", 1, true);
    data->SetIntSetting('w', "maximized", 1, true);
    data->SetIntSetting('w', "left", 1, true);
    data->SetIntSetting('w', "height", 1, true);
    data->SetSetting('d', "file", "x", true);
    data->SetSetting('W', "upper", "x", true);
    // The pair has no definition, so "x" became its default; only a second, different value gets
    // it onto the list.
    data->SetSetting('W', "upper", "y", true);
    std::vector<wxString> order;
    for (const SettingEntry* e : data->SettingsToWrite(true))
        order.push_back(wxString(e->section) + " " + e->key);
    const std::vector<wxString> expected = {"W upper", "d file", "w height", "w left", "w maximized", "w top",
                                            "w width"};
    EXPECT_EQ(order, expected);

    // Keys order by UTF-16 code units: a character beyond the BMP (a surrogate
    // pair) comes before U+FFFD.
    SettingKeyLess less;
    // A surrogate is at most 0xDFFF and so below 0xFFFD, although the character itself has the
    // higher code point. Comparing by code point would turn the order around.
    EXPECT_TRUE(less({'q', wxString::FromUTF8("\xF0\x9F\x98\x80")}, {'q', wxString::FromUTF8("\xEF\xBF\xBD")}));
    EXPECT_FALSE(less({'q', "b"}, {'q', "a"}));
    // A key that is the beginning of another comes first.
    EXPECT_TRUE(less({'q', "a"}, {'q', "ab"}));
}

// The test calls nothing on the data: the folder must be there once the fixture stands, and
// without a message to the user.
TEST_F(CDataSettings, HomeFolderIsCreatedDuringConstruction)
{
    EXPECT_TRUE(wxDirExists(home.AppFolder()));
    EXPECT_TRUE(ui.messages.empty());
}
