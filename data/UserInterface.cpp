/*
 * Routes messages and questions through one replaceable interface pointer, which falls back to an
 * implementation that shows nothing. The convenience methods only fill in options and end in the
 * virtual ShowBox or AskForText, so an implementation has just those two to provide for them. The
 * slow-work status takes its time from the current time source and reports through the same
 * pointer.
 */
#include "data/UserInterface.h"

#include "data/TimeSource.h"

#include <wx/translation.h>

namespace {

// Every question comes back false: with no interface installed, a Yes/No question counts as No and
// a text question as cancelled, with its answer left untouched.
class SilentUserInterface : public UserInterface
{
public:
    bool ShowBox(const wxString&, const MessageOptions&) override { return false; }
    bool AskForText(const TextQuestion&, wxString&) override { return false; }
    void BeginBusy() override {}
    void EndBusy() override {}
    void ShowWorkStatus(const wxString&) override {}
    bool PlaySound(const wxString&) override { return false; }
    bool OpenUrl(const wxString&) override { return false; }
};

SilentUserInterface g_silent;
UserInterface* g_ui = &g_silent;

MessageOptions OkBox(const wxString& caption, MessageIcon icon, wxWindow* parent)
{
    MessageOptions options;
    options.caption = caption;
    options.icon = icon;
    options.parent = parent;
    return options;
}

} // namespace

void UserInterface::ShowError(const wxString& text, wxWindow* parent)
{
    ShowBox(text, OkBox(_("Error"), MessageIcon::Error, parent));
}

void UserInterface::ShowWarning(const wxString& text, wxWindow* parent)
{
    ShowBox(text, OkBox(_("Warning"), MessageIcon::Warning, parent));
}

void UserInterface::ShowInformation(const wxString& text, wxWindow* parent)
{
    ShowBox(text, OkBox(_("Information"), MessageIcon::Information, parent));
}

bool UserInterface::AskYesNo(const wxString& text, wxWindow* parent, bool noByDefault)
{
    MessageOptions options = OkBox(_("Question"), MessageIcon::Question, parent);
    options.buttons = MessageButtons::YesNo;
    options.noByDefault = noByDefault;
    return ShowBox(text, options);
}

bool UserInterface::AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                            wxString& answer, wxWindow* parent)
{
    return AskForText(TextQuestion(prompt, title, initial, parent), answer);
}

MessageOptions InformationBox(const wxString& caption, wxWindow* parent)
{
    return OkBox(caption, MessageIcon::Information, parent);
}

MessageOptions PlainBox(const wxString& caption)
{
    MessageOptions options = OkBox(caption, MessageIcon::None, nullptr);
    options.centred = true;
    return options;
}

wxString WithPath(const wxString& text, const wxString& path)
{
    return text + " (" + path + ")";
}

UserInterface& Ui()
{
    return *g_ui;
}

void SetUserInterface(UserInterface* ui)
{
    g_ui = ui ? ui : &g_silent;
}

SlowWorkStatus::SlowWorkStatus(const wxString& text)
    : m_text(text), m_start(CurrentTimeSource().NowMilliseconds())
{
}

SlowWorkStatus::~SlowWorkStatus()
{
    // Only a status that Check has shown is taken back, so short work sends nothing to the status
    // bar.
    if (m_shown)
        Ui().ShowWorkStatus(wxString());
}

void SlowWorkStatus::Check()
{
    // The text goes out once. With a start at 1000, a Check at 1499 does nothing and one at 1500
    // shows it; later calls stop at m_shown without reading the clock.
    if (!m_shown && CurrentTimeSource().NowMilliseconds() - m_start >= DelayMilliseconds) {
        m_shown = true;
        Ui().ShowWorkStatus(m_text);
    }
}
