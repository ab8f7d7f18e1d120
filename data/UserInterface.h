#pragma once

#include <wx/defs.h>
#include <wx/string.h>

class wxWindow;

// Everything the program has to show or ask goes through this interface: the
// application implements it with real dialogs, tests with a recording fake.
// A window passes itself as the parent; the course data has none to give.
class UserInterface
{
public:
    virtual ~UserInterface() = default;

    // A message box with the toolkit's style flags (wxOK, wxYES_NO, wxICON_ERROR, ...);
    // returns the button chosen.
    virtual int ShowMessage(const wxString& text, const wxString& caption, long style,
                            wxWindow* parent = nullptr) = 0;
    // A text-entry dialog with OK and Cancel. Returns false on Cancel; on OK,
    // answer holds the entered text.
    virtual bool AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                         wxString& answer, wxWindow* parent = nullptr) = 0;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Starts playing a sound file without waiting; false when nothing could play it.
    virtual bool PlaySound(const wxString& path) = 0;
    // Opens an address in the default browser; false when that failed.
    virtual bool OpenUrl(const wxString& url) = 0;

    void ShowError(const wxString& text);
    void ShowWarning(const wxString& text);
    void ShowInformation(const wxString& text);
};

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
