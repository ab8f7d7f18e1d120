#pragma once

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>

// The smallest window that takes a learner's clicks: a frame in the screen's
// corner with one button that counts them. The frame is destroyed with it.
class ButtonWindow
{
public:
    ButtonWindow()
        : frame(new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(300, 200))),
          button(new wxButton(frame, wxID_ANY, "button"))
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(button);
        frame->SetSizer(sizer);
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++clicks; });
    }
    ~ButtonWindow()
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    ButtonWindow(const ButtonWindow&) = delete;
    ButtonWindow& operator=(const ButtonWindow&) = delete;

    wxFrame* const frame;
    wxButton* const button;
    int clicks = 0;
};
