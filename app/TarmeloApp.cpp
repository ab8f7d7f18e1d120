#include "app/TarmeloApp.h"

#include "app/LanguageManager.h"
#include "app/MainFrame.h"
#include "app/ProductInfo.h"
#include "app/WxUserInterface.h"
#include "data/AppFolders.h"
#include "data/AtomicFileWriter.h"
#include "data/CData.h"
#include "data/UserInterface.h"
#include "platform/SessionEndWatch.h"
#include "resources/ProgramIcon.h"

#include <wx/cmdline.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/snglinst.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

// The entry point is in main.cpp, so that tests can create the application
// object without running its event loop.
wxIMPLEMENT_APP_NO_MAIN(TarmeloApp);

namespace {

WxUserInterface g_userInterface;

// True unless the file is missing or no process holds a lock on it. A file
// that cannot be read, or a file system without locks, gives no answer: the
// file counts as held then.
bool LockFileHeld(const wxString& path)
{
    const int fd = open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT; // there but unreadable: another user's program may hold it
    struct flock query = {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    const bool held = fcntl(fd, F_GETLK, &query) != 0 || query.l_type != F_UNLCK;
    close(fd);
    return held;
}

} // namespace

TarmeloApp::~TarmeloApp() = default;

wxString TarmeloApp::LockFolder()
{
    // The folder of the settings file (the current folder when the
    // application folder cannot be made), so two homes do not block each
    // other. It ends with a separator, as the settings folder does.
    const wxString folder = GetHomeFolder();
    return folder.empty() ? wxGetCwd() + PathSeparator() : folder;
}

bool TarmeloApp::ClaimSettingsFolder()
{
    // The checker treats a lock whose program is gone as free.
    const wxString folder = LockFolder();
    const wxString name = "tarmelo.lock";
    wxLogNull quiet; // the toolkit's notes on stale or foreign lock files are not the learner's business
    m_instanceChecker = std::make_unique<wxSingleInstanceChecker>();
    if (!m_instanceChecker->Create(name, folder))
        return !LockFileHeld(folder + name); // a folder that cannot be locked blocks nothing
    if (!m_instanceChecker->IsAnotherRunning())
        return true;
    // The checker trusts the number in the file: after a restart another
    // process may have it. The program that holds the lock keeps the file locked.
    if (LockFileHeld(folder + name))
        return false;
    m_instanceChecker.reset();
    wxRemoveFile(folder + name);
    m_instanceChecker = std::make_unique<wxSingleInstanceChecker>();
    return !m_instanceChecker->Create(name, folder) || !m_instanceChecker->IsAnotherRunning();
}

void TarmeloApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    // The table points into the buffer, so both live for this call; SetDesc
    // copies the texts. (A static table kept the first call's pointer into a
    // buffer that the next call freed.)
    const wxCharBuffer description = wxString(_("Dictionary file")).mb_str(wxConvLocal);
    const wxCmdLineEntryDesc entries[] = {
        {wxCMD_LINE_PARAM, nullptr, nullptr, description.data(), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    parser.SetDesc(entries);
    parser.SetSwitchChars("-");
}

bool TarmeloApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        m_courseFile = parser.GetParam(0);
    return true;
}

bool TarmeloApp::OnInit()
{
    UseFileNameBytes();
    m_courseFile.clear();
    SetUserInterface(&g_userInterface);
    wxApp::OnInit(); // a rejected command line has been reported; start-up goes on
    wxInitAllImageHandlers();
    m_alreadyRunning = false;
    theData = new CData;
    theData->LoadSettings();
    // Before anything is written: the run that holds the folder saves it at
    // its close and would lose what this one did, or the other way round.
    if (!ClaimSettingsFolder()) {
        m_alreadyRunning = true;
        m_instanceChecker.reset();
        if (HandOverCourse()) {
            delete theData;
            theData = nullptr;
            return true;
        }
        m_languageManager = new LanguageManager(this, theData->GetIntSetting('l', "language"));
        // GTK leaves the title of a box captioned "Message" empty.
        Ui().ShowBox(_("Tarmelo is already running."), PlainBox(ProductInfo::Name));
        delete theData;
        theData = nullptr;
        return true;
    }
    // What a killed save left behind is this run's to clear, now that it holds the folder.
    theData->RemoveStaleTemporaries();
    ListenForHandOver();
    m_sessionEnd = std::make_unique<SessionEndWatch>([this] { EndSession(); }, [this] { SaveForLostDisplay(); },
                                                     &AtomicFileWriter::WritesUnderWay());
    {
        CData::AutosaveHold hold(*theData);
        theData->ImportCourse(m_courseFile);
        m_languageManager = new LanguageManager(this, theData->GetIntSetting('l', "language"));
        theData->LoadCourse();
    }
    CreateMainFrame(false);
    return true;
}

int TarmeloApp::OnRun()
{
    if (m_alreadyRunning)
        return 0;
    return wxApp::OnRun();
}

int TarmeloApp::OnExit()
{
    m_handOver.reset();
    m_sessionEnd.reset();
    delete m_languageManager;
    m_languageManager = nullptr;
    m_instanceChecker.reset();
    return 0;
}

bool TarmeloApp::HandOverCourse() const
{
    if (m_courseFile.empty())
        return false;
    // The running program has another current folder.
    wxFileName file(m_courseFile);
    file.MakeAbsolute();
    return CourseHandOver::Send(CourseHandOver::SocketPath(LockFolder()), file.GetFullPath());
}

void TarmeloApp::ListenForHandOver()
{
    m_handOver = std::make_unique<CourseHandOver>([this](const wxString& path) {
        auto* frame = dynamic_cast<MainFrame*>(GetTopWindow());
        return frame && frame->TakeHandedCourse(path);
    });
    // Without the socket a second start says the program is running, as ever.
    if (!m_handOver->Listen(CourseHandOver::SocketPath(LockFolder())))
        m_handOver.reset();
}

void TarmeloApp::EndSession()
{
    // What the learner typed just before the signal reaches the course first.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop && !loop->IsYielding())
        loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    // Nobody is there to answer: whatever waits for an answer is cancelled,
    // and the close comes once those loops, and any save or switch, are over.
    bool wait = theData && theData->IsAutosaveHeld();
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            wait = true;
        }
    }
    if (wait) {
        m_endSessionAfterWork.Ask();
        return;
    }
    if (auto* frame = dynamic_cast<MainFrame*>(GetTopWindow()))
        frame->Close(true); // a close that cannot be refused asks nothing
    // The window is deleted, and the program ends, at the next idle time,
    // which nothing else brings here: no event started this.
    wxWakeUpIdle();
}

void TarmeloApp::SaveForLostDisplay()
{
    // No busy cursor and no box: both would need the display.
    SetUserInterface(nullptr);
    if (theData && !theData->IsSaving())
        theData->SaveCourse();
    m_instanceChecker.reset(); // the lock goes with the program
}

void TarmeloApp::CreateMainFrame(bool switchLanguage)
{
    if (switchLanguage && theData && m_languageManager)
        m_languageManager->SelectLanguage(theData->GetIntSetting('l', "language"));

    wxWindow* old = GetTopWindow();
    std::optional<WindowPlacement> placement;
    if (old) {
        SetTopWindow(nullptr);
        if (auto* frame = dynamic_cast<MainFrame*>(old)) {
            placement = frame->CurrentPlacement();
            frame->ReleaseHotKey();
        }
        old->Destroy();
    }

    MainFrameHooks hooks;
    hooks.listLanguages = [this](wxArrayString& names, wxArrayInt& codes) { ListLanguages(names, codes); };
    hooks.switchLanguage = [this] { CreateMainFrame(true); };
    auto* frame = new MainFrame(nullptr, wxID_ANY, std::move(hooks), placement ? &*placement : nullptr);
    // The other language's captions may be wider than the tabs had room for.
    if (switchLanguage)
        frame->WidenToTabStrip();
    frame->SetIcon(LoadProgramIcon());
    SetTopWindow(frame);
    frame->Show();
}

void TarmeloApp::ListLanguages(wxArrayString& names, wxArrayInt& codes)
{
    if (m_languageManager)
        m_languageManager->ListLanguages(names, codes);
    else // before start-up has made one: the list, with nothing installed
        LanguageManager(this, 1).ListLanguages(names, codes);
}
