#pragma once

#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/aui/auibook.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

// The main window at its first size over a small course, driven by the keys
// alone, as a learner without a mouse drives it.
class KeyboardWindowFixture : public MainFrameFixture
{
protected:
    // The places Ctrl+PageDown steps through: the pages up to Spelling, the
    // five games of the Games page, then Groups and Dictionary.
    static constexpr int PlaceCount = 13;

    // Six words, one translation each, and a group: every page and game has
    // something to show.
    void FillCourse()
    {
        const std::vector<std::pair<const char*, const char*>> words = {
            {"wasser", "water"}, {"haus", "house"}, {"baum", "tree"},
            {"katze", "cat"},    {"hund", "dog"},   {"vogel", "bird"},
        };
        for (const auto& w : words) {
            int word = -1;
            ASSERT_TRUE(theData->AddWord(w.first, word));
            ASSERT_TRUE(theData->AddNative(word, w.second));
            theData->SetWordGroup(word, "animals", true);
        }
        m_entries = static_cast<int>(words.size());
    }

    // Builds and shows the window; the pointer rests on it, so that the
    // keys go to it (there is no window manager).
    void Open()
    {
        Build();
        ShowWindow();
        SimulatedInput::MoveTo(SimulatedInput::CentreOf(frame));
    }

    // A key as the learner presses it, then the time to handle it.
    static void Press(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator simulator;
        simulator.Char(key, modifiers);
        SimulatedInput::Settle(60);
    }

    // Where the window stands in the row of places.
    int Place() const
    {
        const int page = Notebook()->GetSelection();
        if (page < 6)
            return page;
        if (page == 6)
            return 6 + GamesNotebook()->GetSelection();
        return page + 4;
    }

    // Waits until the window shows place, and a moment more, so that a key
    // that stepped twice would show.
    bool Reached(int place)
    {
        SimulatedInput::WaitUntil([&] { return Place() == place; }, 2000);
        SimulatedInput::Settle(80);
        return Place() == place;
    }

    // The window that holds what the current place shows: the page, or on
    // the Games page the current game.
    wxWindow* PlaceWindow() const
    {
        const int page = Notebook()->GetSelection();
        if (page == 6)
            return GamesNotebook()->GetCurrentPage();
        return Notebook()->GetCurrentPage();
    }

    // The controls on screen in window that can take the keyboard focus.
    static std::vector<wxWindow*> FocusableControls(wxWindow* window)
    {
        std::vector<wxWindow*> found;
        std::function<void(wxWindow*)> walk = [&](wxWindow* parent) {
            for (wxWindow* child : parent->GetChildren()) {
                if (!child->IsShownOnScreen() || !child->IsEnabled())
                    continue;
                if (child->GetChildren().empty()) {
                    if (child->AcceptsFocus())
                        found.push_back(child);
                } else {
                    walk(child);
                }
            }
        };
        walk(window);
        return found;
    }

    struct Booked
    {
        int right = 0;
        int wrong = 0;
        bool operator==(const Booked& other) const { return right == other.right && wrong == other.wrong; }
    };

    // The answers booked so far, by native entry.
    std::map<int, Booked> Bookings() const
    {
        std::map<int, Booked> booked;
        for (int id = 1; id <= m_entries; ++id) {
            NativeEntry entry;
            if (theData->GetNative(id, entry) && (entry.right != 0 || entry.wrong != 0))
                booked[id] = Booked{entry.right, entry.wrong};
        }
        return booked;
    }

    int m_entries = 0;
};
