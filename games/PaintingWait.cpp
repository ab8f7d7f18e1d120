#include "games/PaintingWait.h"

#include <wx/evtloop.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

std::function<void(int)>& Hook()
{
    static std::function<void(int)> hook;
    return hook;
}

// Paints and other user-interface events only; input is kept for later.
void YieldForPainting()
{
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        return;
    }
    // Before the main loop runs (a test's own main), as wxYield does.
    wxEventLoop temporary;
    temporary.YieldFor(wxEVT_CATEGORY_UI);
}

} // namespace

void PaintingWait(int milliseconds)
{
    if (Hook()) {
        Hook()(milliseconds);
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        YieldForPainting();
        const Clock::duration left = end - Clock::now();
        if (left <= Clock::duration::zero())
            return;
        const auto leftMs = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
        wxMilliSleep(static_cast<unsigned long>(std::min<long long>(leftMs, 10)));
    }
}

std::function<void(int)> ReplacePaintingWait(std::function<void(int)> hook)
{
    std::swap(Hook(), hook);
    return hook;
}
