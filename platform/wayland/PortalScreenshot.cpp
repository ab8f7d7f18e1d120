#include "platform/PortalScreenshot.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtk/gtk.h>
#include <libportal-gtk3/portal-gtk3.h>
#include <libportal/portal.h>

// What an answer needs; it outlives its owner when the window went first.
struct PortalScreenshot::Request
{
    PortalScreenshot* owner;
    Done done;
};

namespace {

wxString NoAnswer(const GError* error)
{
    return _("No screenshot was taken: the desktop's screenshot portal did not answer") + " (" +
           wxString::FromUTF8(error ? error->message : "") + ")";
}

// The portal writes the picture to a file of its own, which is ours once read.
wxImage ReadAndRemove(const char* uri, wxString& reason)
{
    gchar* name = g_filename_from_uri(uri, nullptr, nullptr);
    const wxString path = name ? wxString(name, wxConvFile) : wxString();
    g_free(name);
    wxImage image;
    if (!path.empty() && wxFileExists(path)) {
        wxLogNull quiet;
        image.LoadFile(path);
    }
    if (!image.IsOk()) {
        reason = _("No screenshot was taken: the picture of the desktop's screenshot portal could not be read") +
                 " (" + wxString::FromUTF8(uri) + ")";
        return wxImage();
    }
    wxRemoveFile(path);
    return image;
}

} // namespace

PortalScreenshot::~PortalScreenshot()
{
    // Not cancelled: Debian 12's libportal frees a request twice when it is
    // cancelled before the portal has replied. Its answer is dropped instead.
    if (m_request)
        m_request->owner = nullptr;
}

bool PortalScreenshot::Take(wxWindow* parent, Done done)
{
    if (m_request)
        return false;
    // Without a session bus there is no portal to ask.
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        const wxString reason = NoAnswer(error);
        g_error_free(error);
        done(wxImage(), reason);
        return true;
    }
    g_object_unref(bus);

    m_request = new Request{this, std::move(done)};
    XdpPortal* portal = xdp_portal_new();
    // The dialog's parent is named only for an X window: a Wayland window is
    // named through a protocol that not every compositor has, and without
    // it libportal never sends the request.
    XdpParent* portalParent = nullptr;
    GtkWidget* widget = parent ? parent->GetHandle() : nullptr;
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    if (wxGetDisplayInfo().type == wxDisplayX11 && top && GTK_IS_WINDOW(top) && gtk_widget_get_realized(top))
        portalParent = xdp_parent_new_gtk(GTK_WINDOW(top));
    xdp_portal_take_screenshot(
        portal, portalParent, XDP_SCREENSHOT_FLAG_NONE, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer request) { Answered(source, result, request); },
        m_request);
    // The request keeps a copy.
    if (portalParent)
        xdp_parent_free(portalParent);
    return true;
}

void PortalScreenshot::Answered(void* source, void* result, void* data)
{
    auto* portal = static_cast<XdpPortal*>(source);
    auto* request = static_cast<Request*>(data);
    GError* error = nullptr;
    gchar* uri = xdp_portal_take_screenshot_finish(portal, static_cast<GAsyncResult*>(result), &error);
    g_object_unref(portal);

    PortalScreenshot* owner = request->owner;
    Done done = std::move(request->done);
    delete request;
    if (owner)
        owner->m_request = nullptr;

    wxImage image;
    wxString reason;
    // The learner said no in the portal's own dialog: nothing to tell.
    const bool refused = !uri && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    if (uri)
        image = ReadAndRemove(uri, reason);
    else
        reason = NoAnswer(error);
    g_free(uri);
    if (error)
        g_error_free(error);
    if (!owner) {
        // The window has gone; the picture the portal wrote is dropped with it.
        return;
    }
    if (!refused)
        done(image, reason);
}
