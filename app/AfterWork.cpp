#include "app/AfterWork.h"

#include <wx/modalhook.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

wxDEFINE_EVENT(EVT_AFTER_WORK, wxThreadEvent);

std::vector<AfterWork*>& Waiting()
{
    static std::vector<AfterWork*> waiting;
    return waiting;
}

} // namespace

// Told of every modal dialog's end: a message box runs GTK's own loop, which
// ends no event loop of the toolkit's.
class AfterWork::DialogEnd : public wxModalDialogHook
{
public:
    DialogEnd() { Register(); }

protected:
    int Enter(wxDialog*) override { return wxID_NONE; }
    void Exit(wxDialog*) override
    {
        for (AfterWork* work : Waiting()) {
            if (work->m_due)
                work->Queue();
        }
    }
};

AfterWork::AfterWork(std::function<void()> action) : m_action(std::move(action))
{
    static DialogEnd dialogEnd;
    Bind(EVT_AFTER_WORK, &AfterWork::OnDue, this);
    Waiting().push_back(this);
}

AfterWork::~AfterWork()
{
    auto& waiting = Waiting();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}

void AfterWork::Ask()
{
    m_due = true;
    Queue();
}

void AfterWork::Queue()
{
    // While its event is handled it counts as queued: an action that asks
    // again inside a dialog would otherwise come round at once, for as long
    // as the dialog is up.
    if (m_queued)
        return;
    m_queued = true;
    QueueEvent(new wxThreadEvent(EVT_AFTER_WORK));
}

void AfterWork::OnDue(wxThreadEvent&)
{
    if (m_due) {
        m_due = false;
        m_action();
    }
    m_queued = false;
}
