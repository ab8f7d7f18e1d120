#pragma once

#include <wx/string.h>

#include <cstdint>

class wxWindow;

// What a box shows and offers, in the program's own terms: only the window
// implementation knows the toolkit's flags.
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };

struct MessageOptions
{
    wxString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Yes/No only: No is the default button, for a Yes that loses something.
    bool noByDefault = false;
    // Centred on the screen: for the boxes shown with no window to sit on.
    bool centred = false;
    wxWindow* parent = nullptr;
};

// A text-entry dialog with OK and Cancel.
struct TextQuestion
{
    TextQuestion() = default;
    TextQuestion(const wxString& prompt_, const wxString& title_, const wxString& initial_, wxWindow* parent_)
        : prompt(prompt_), title(title_), initial(initial_), parent(parent_)
    {
    }

    wxString prompt;
    wxString title;
    wxString initial;
    bool centred = true;
    // The answer comes back without spaces at either end.
    bool trimmed = false;
    wxWindow* parent = nullptr;
};

// Everything the program has to show or ask goes through this interface: the
// application implements it with real dialogs, tests with a recording fake.
// A window passes itself as the parent; the course data has none to give.
class UserInterface
{
public:
    virtual ~UserInterface() = default;

    // A message box; true when the learner chose OK or Yes.
    virtual bool ShowBox(const wxString& text, const MessageOptions& options) = 0;
    // False on Cancel; on OK, answer holds the entered text.
    virtual bool AskForText(const TextQuestion& question, wxString& answer) = 0;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Says in the main window's status bar what long work is under way, shown
    // at once; an empty text puts back what the bar said before.
    virtual void ShowWorkStatus(const wxString& text) = 0;
    // Starts playing a sound file without waiting; false when nothing could play it.
    virtual bool PlaySound(const wxString& path) = 0;
    // Opens an address in the default browser; false when that failed.
    virtual bool OpenUrl(const wxString& url) = 0;

    // The boxes of the program's conventions: "Error", "Warning" and
    // "Information" with OK, and "Question" with Yes and No.
    void ShowError(const wxString& text, wxWindow* parent = nullptr);
    void ShowWarning(const wxString& text, wxWindow* parent = nullptr);
    void ShowInformation(const wxString& text, wxWindow* parent = nullptr);
    // True for Yes.
    bool AskYesNo(const wxString& text, wxWindow* parent = nullptr, bool noByDefault = false);
    bool AskText(const wxString& prompt, const wxString& title, const wxString& initial, wxString& answer,
                 wxWindow* parent = nullptr);
};

// OK with the information icon, under a caption of its own.
MessageOptions InformationBox(const wxString& caption, wxWindow* parent = nullptr);
// OK with no icon, centred: for the few boxes shown before or beside the window.
MessageOptions PlainBox(const wxString& caption);

// A message about a file: the text followed by the path in parentheses.
wxString WithPath(const wxString& text, const wxString& path);

// The interface in force; a silent one until the application installs its own.
UserInterface& Ui();
// Installs ui (not owned); null restores the silent one.
void SetUserInterface(UserInterface* ui);

// Shows the busy cursor for the lifetime of the object.
class BusyScope
{
public:
    BusyScope() { Ui().BeginBusy(); }
    ~BusyScope() { Ui().EndBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// Work that may take long and says so in the status bar once it has run
// for half a second: the work calls Check now and then, and the text goes
// when the object does. A short piece of work shows nothing.
class SlowWorkStatus
{
public:
    static constexpr int64_t DelayMilliseconds = 500;

    explicit SlowWorkStatus(const wxString& text);
    ~SlowWorkStatus();
    SlowWorkStatus(const SlowWorkStatus&) = delete;
    SlowWorkStatus& operator=(const SlowWorkStatus&) = delete;

    void Check();

private:
    wxString m_text;
    int64_t m_start;
    bool m_shown = false;
};
