#pragma once

#include <wx/control.h>
#include <wx/font.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include <vector>

// What a learner needs to read a page's controls: each is on screen inside
// the page, at least as large as its text asks, and none covers another.
inline void ExpectShownInFull(wxWindow* page, const std::vector<wxWindow*>& controls)
{
    const wxRect pageRect(page->GetScreenPosition(), page->GetClientSize());
    for (size_t i = 0; i < controls.size(); ++i) {
        wxWindow* control = controls[i];
        ASSERT_NE(control, nullptr);
        const wxString name = control->GetName();
        EXPECT_TRUE(control->IsShownOnScreen()) << name;
        const wxRect rect = control->GetScreenRect();
        EXPECT_TRUE(pageRect.Contains(rect)) << name << " lies outside its page";
        const wxSize best = control->GetBestSize();
        EXPECT_GE(rect.width, best.x) << name << " is cut short";
        EXPECT_GE(rect.height, best.y) << name << " is cut short";
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(rect.Intersects(controls[j]->GetScreenRect())) << name << " covers " << controls[j]->GetName();
    }
}

// One control a learner reads: its name in the page, its label as shown and
// whether it stands out in bold.
struct LabelRow
{
    const char* name;
    const char* text;
    bool bold;
};

// Checks each row's label and weight; gives the controls for ExpectShownInFull.
template <size_t N>
std::vector<wxWindow*> ExpectLabels(wxWindow* page, const LabelRow (&rows)[N])
{
    std::vector<wxWindow*> controls;
    for (const LabelRow& row : rows) {
        auto* control = dynamic_cast<wxControl*>(page->FindWindow(row.name));
        EXPECT_NE(control, nullptr) << row.name;
        if (!control)
            continue;
        EXPECT_EQ(control->GetLabel(), row.text) << row.name;
        EXPECT_EQ(control->GetFont().GetWeight() == wxFONTWEIGHT_BOLD, row.bold) << row.name;
        controls.push_back(control);
    }
    return controls;
}
