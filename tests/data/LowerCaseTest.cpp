/*
 * Checks LowerCase and LowerCaseByTable against one shared list of texts in several scripts while
 * the process is in the "C" locale. The fixture sets that locale before each test and puts the
 * former one back afterwards.
 */
#include "data/LowerCase.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

inline void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.ToStdString(wxConvUTF8) << '"';
}

namespace {

// The program started without LANG runs under the C locale, where the C
// library lowers only A to Z.
class LowerCaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With a null pointer setlocale only asks for the current locale. A later setlocale call
        // may overwrite the string it returns, so the name is copied before the switch.
        m_old = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override { std::setlocale(LC_ALL, m_old.c_str()); }

private:
    std::string m_old;
};

struct Case
{
    const wchar_t* text;
    const wchar_t* lower;
};

const Case Cases[] = {
    {L"Člověk", L"člověk"},
    {L"Ä", L"ä"},
    {L"Ж", L"ж"},
    {L"ÀÉÎÕÜ×Þ", L"àéîõü×þ"},
    {L"ŁÓDŹ ŻÓŁW Ő", L"łódź żółw ő"},
    {L"İ", L"i"},
    {L"Ÿ", L"ÿ"},
    {L"ΑΒΓ Ώ Ά", L"αβγ ώ ά"},
    {L"МОСКВА Ёлка Її Ґ", L"москва ёлка її ґ"},
    {L"ԱՐԵՎ", L"արեվ"},
    {L"ẞ Ạ", L"ß ạ"},
    {L"ABC xyz 123 -'[]", L"abc xyz 123 -'[]"},
    {L"ß ı ĸ 中文", L"ß ı ĸ 中文"},
    {L"", L""},
};

TEST_F(LowerCaseTest, LowersEveryScriptUnderTheCLocale)
{
    for (const Case& c : Cases)
        EXPECT_EQ(LowerCase(c.text), wxString(c.lower)) << wxString(c.text).utf8_string();
}

TEST_F(LowerCaseTest, BuiltInTableAgreesForTheCommonScripts)
{
    for (const Case& c : Cases) {
        wxString lowered;
        // The table maps one character to one character, so a text keeps its length here: "İ" must
        // give a plain "i" with no combining dot after it.
        for (wxUniChar ch : wxString(c.text))
            lowered += wxUniChar(static_cast<wxUint32>(LowerCaseByTable(static_cast<wchar_t>(ch.GetValue()))));
        EXPECT_EQ(lowered, wxString(c.lower)) << wxString(c.text).utf8_string();
    }
}

} // namespace
