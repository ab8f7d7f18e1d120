/*
 * Runs a table of texts through both directions of the conversion between course bytes and widget
 * text, on bare strings first and then through a text box and a list row, so a failure shows which
 * leg loses characters.
 */
#include "widgets/WindowText.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <string>

// Course text of every UTF-8 length reaches a box and a list row as its
// characters and comes back as the same bytes, whatever the locale's charset.
TEST(WindowTextTest, CourseTextMeetsTheWindowsUnchanged)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(400, 300));
    auto* panel = new wxPanel(frame);
    auto* box = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxPoint(0, 0), wxSize(300, -1));
    auto* list = new wxListBox(panel, wxID_ANY, wxPoint(0, 50), wxSize(300, 150));
    frame->Show();

    // The wide column is spelled by code point, so no expected value comes from the functions
    // under test: the bytes C5 9D must arrive as U+015D.
    const struct
    {
        const char* course;
        const wchar_t* characters;
    } cases[] = {
        {"", L""},
        {"Hund & Katze", L"Hund & Katze"},
        {"Gr\xC3\xB6\xC3\x9F" "e", L"Gr\u00F6\u00DFe"},
        {"\xC5\x9Dipo", L"\u015Dipo"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", L"\u65E5\u672C"},
        {"\xF0\x9F\x98\x80 smile", L"\U0001F600 smile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course);
        const std::string course = c.course;
        EXPECT_EQ(FromCourse(course), wxString(c.characters));
        EXPECT_EQ(ToCourse(wxString(c.characters)), course);

        box->ChangeValue(FromCourse(course));
        EXPECT_EQ(box->GetValue(), wxString(c.characters));
        EXPECT_EQ(ToCourse(box), course);

        // The list is never cleared, so each case reads back the row Append returned, 0 to 5.
        const unsigned row = static_cast<unsigned>(list->Append(FromCourse(course)));
        EXPECT_EQ(list->GetString(row), wxString(c.characters));
        EXPECT_EQ(ToCourse(list, row), course);
    }
    // Destroy only queues a frame for deletion; the idle pass carries it out.
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
