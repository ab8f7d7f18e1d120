#include "app/CourseHandOver.h"
#include "data/AppFolders.h"

#include <gtest/gtest.h>

#include <climits>

TEST(CourseHandOver, OnlyAnAbsolutePathWithinTheSystemsLimitIsTaken)
{
    UseFileNameBytes(); // as the program does: a Latin-1 name is a name too
    wxString withNul = "/home/anna/french";
    withNul += wxUniChar(0);
    withNul += ".tml";
    const struct
    {
        wxString text;
        bool taken;
    } cases[] = {
        {"/home/anna/french.tml", true},
        {wxString::FromUTF8("/home/j\xc3\xbcrgen/Kurs f\xc3\xbcr Fran\xc3\xa7\x61is.tml"), true},
        {wxString("/home/caf\xe9/french.tml", *wxConvFileName), true},
        {"/" + wxString('a', PATH_MAX - 2), true},
        {"/" + wxString('a', PATH_MAX - 1), false},
        {"/" + wxString(wxUniChar(0xfc), PATH_MAX / 2), false}, // two bytes each in UTF-8
        {"", false},
        {"french.tml", false},
        {"./french.tml", false},
        {"~/french.tml", false},
        {withNul, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CourseHandOver::IsHandOverPath(c.text), c.taken) << c.text.Left(60);
}

TEST(CourseHandOver, TheSocketLiesBesideTheLockWhereAnAddressCanHoldIt)
{
    UseFileNameBytes();
    const wxString jurgen = wxString::FromUTF8("/home/j\xc3\xbcrgen/.tarmelo/");
    EXPECT_EQ(CourseHandOver::SocketPath(jurgen), jurgen + "tarmelo.socket");
    // An address holds 107 bytes and the final NUL.
    const wxString fits = "/" + wxString('a', 107 - 1 - 14 - 1) + "/";
    EXPECT_EQ(CourseHandOver::SocketPath(fits), fits + "tarmelo.socket");
    EXPECT_EQ(CourseHandOver::SocketPath("/b" + fits.Mid(1)), "");
    // Bytes that are not UTF-8 would reach another file through the address.
    EXPECT_EQ(CourseHandOver::SocketPath(wxString("/home/caf\xe9/.tarmelo/", *wxConvFileName)), "");
}
