#pragma once

#include "app/AfterWork.h"
#include "app/CourseHandOver.h"
#include "platform/SessionEndWatch.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/snglinst.h>

#include <memory>

class LanguageManager;

class TarmeloApp : public wxApp
{
public:
    ~TarmeloApp() override;
    bool OnInit() override;
    int OnExit() override;
    // Runs the event loop, unless start-up found the program already running.
    int OnRun() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Builds and shows a new main window; with switchLanguage the catalog is
    // switched first and the old window destroyed without a close event.
    void CreateMainFrame(bool switchLanguage);
    void ListLanguages(wxArrayString& names, wxArrayInt& codes);

private:
    // True when no other run of the program holds this settings folder; the
    // lock is kept until OnExit. A folder that cannot be locked blocks nothing.
    bool ClaimSettingsFolder();
    // Where the lock, and the socket of the hand-over beside it, lie.
    static wxString LockFolder();
    // A second start with a course file hands it to the running program;
    // true once that program has taken it.
    bool HandOverCourse() const;
    // The running program takes the course files of second starts.
    void ListenForHandOver();
    // The session ends (a signal): the main window closes as Alt-F4 closes
    // it, asking nothing, once no save, load or dialog is under way.
    void EndSession();
    // The display has gone: the course is saved, with nothing shown.
    void SaveForLostDisplay();

    wxString m_courseFile;
    LanguageManager* m_languageManager = nullptr;
    std::unique_ptr<wxSingleInstanceChecker> m_instanceChecker;
    std::unique_ptr<CourseHandOver> m_handOver;
    bool m_alreadyRunning = false;
    std::unique_ptr<SessionEndWatch> m_sessionEnd;
    AfterWork m_endSessionAfterWork{[this] { EndSession(); }};
};

wxDECLARE_APP(TarmeloApp);
