#pragma once

#include <wx/event.h>

#include <functional>

// An action that must wait until the work under way (a save, a course
// switch, a dialog) is over, with no retry timer. Its event is of the thread
// category, which no yield inside that work handles; a modal dialog that
// ends queues it again while it is still due.
class AfterWork : public wxEvtHandler
{
public:
    explicit AfterWork(std::function<void()> action);
    ~AfterWork() override;
    AfterWork(const AfterWork&) = delete;
    AfterWork& operator=(const AfterWork&) = delete;

    // The action runs from the event loop, never from here. An action that
    // finds the work still under way asks again: it then runs once the next
    // modal dialog has ended, or at once when none is up.
    void Ask();
    bool IsDue() const { return m_due; }

private:
    class DialogEnd;
    void Queue();
    void OnDue(wxThreadEvent& event);

    std::function<void()> m_action;
    bool m_due = false;
    bool m_queued = false;
};
