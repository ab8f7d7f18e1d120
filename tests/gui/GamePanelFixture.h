#pragma once

#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdlib>

// One game panel in a frame of the test's own, over a course the test fills.
// The frame has the main window's smallest first size: a game gets no more
// room here than the learner's first window can give it.
template <typename Game>
class GamePanelFixture : public DataTest
{
protected:
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    // A word with translations still to learn; no translations make it unusable.
    int Learn(const wxString& text, std::initializer_list<const char*> natives = {"n"})
    {
        const int id = Word(text);
        for (const char* native : natives)
            Native(id, native);
        return id;
    }

    Game& Show(int seed = 1)
    {
        std::srand(seed);
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(600, 600));
        game = new Game(frame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(game, wxSizerFlags(1).Expand());
        frame->SetSizer(sizer);
        frame->Layout();
        EXPECT_TRUE(SimulatedInput::ShowWindow(frame));
        return *game;
    }

    template <typename T> T* Find(const char* name)
    {
        T* control = dynamic_cast<T*>(game->FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    wxFrame* frame = nullptr;
    Game* game = nullptr;
};
