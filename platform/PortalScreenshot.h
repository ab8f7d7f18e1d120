#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

// A screenshot through the desktop's screenshot portal, the only way to see
// the screen of a Wayland session. The answer comes later, from the event loop.
class PortalScreenshot
{
public:
    // Called once with the whole screen, or with an empty image and the
    // reason; not called when the learner cancelled the portal's dialog.
    using Done = std::function<void(const wxImage& image, const wxString& reason)>;

    PortalScreenshot() = default;
    // A request still waiting never calls back.
    ~PortalScreenshot();
    PortalScreenshot(const PortalScreenshot&) = delete;
    PortalScreenshot& operator=(const PortalScreenshot&) = delete;

    // Asks for the screen, with parent as the portal dialog's parent; false
    // (and no call back) while an earlier request is waiting.
    bool Take(wxWindow* parent, Done done);
    bool IsWaiting() const { return m_request != nullptr; }

private:
    struct Request;
    static void Answered(void* portal, void* result, void* request);

    Request* m_request = nullptr;
};
