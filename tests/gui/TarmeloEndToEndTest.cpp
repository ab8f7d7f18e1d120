// Runs the real program on a prepared home folder and drives it as a learner
// would: keys to its windows, found by their titles on the test's display.
#include "app/TarmeloApp.h"
#include "data/AppFolders.h"
#include "data/CData.h"
#include "platform/x11/X11TestClient.h"
#include "tests/gui/MessageAnswer.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TempHome.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The program started on a home folder given as file-name bytes, in folder cwd.
class Program
{
public:
    // With display given, the program runs on that X display. SIGINT is at
    // its default, as in a program started from a terminal, or ignored, as in
    // a background job of a shell script.
    Program(const std::string& home, const wxString& cwd, const std::vector<std::string>& args = {},
            bool closeStandardFiles = false, const std::string& display = std::string(),
            bool interruptIgnored = false)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "HOME=", 5) != 0 && (display.empty() || std::strncmp(*e, "DISPLAY=", 8) != 0))
                env.push_back(*e);
        env.push_back("HOME=" + home);
        if (!display.empty())
            env.push_back("DISPLAY=" + display);
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> argStrings = {TARMELO_PROGRAM};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStrings)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        const wxString oldCwd = wxGetCwd();
        wxSetWorkingDirectory(cwd);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd = 0; closeStandardFiles && fd <= 2; ++fd)
            posix_spawn_file_actions_addclose(&actions, fd);
        // What this process does with SIGINT (a test run in the background
        // ignores it) is not the program's: it is set here either way.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        struct sigaction ignore = {};
        struct sigaction old = {};
        ignore.sa_handler = SIG_IGN;
        if (interruptIgnored) {
            sigaction(SIGINT, &ignore, &old);
        } else {
            sigset_t defaults;
            sigemptyset(&defaults);
            sigaddset(&defaults, SIGINT);
            posix_spawnattr_setsigdefault(&attributes, &defaults);
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        }
        m_started = posix_spawn(&m_pid, argv[0], &actions, &attributes, argv.data(), envp.data()) == 0;
        if (interruptIgnored)
            sigaction(SIGINT, &old, nullptr);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        wxSetWorkingDirectory(oldCwd);
    }
    ~Program() { Kill(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return m_started; }
    pid_t Pid() const { return m_pid; }
    bool Ended()
    {
        if (m_started && !m_ended && waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            m_ended = true;
        return m_ended;
    }
    // True when the program ended by itself with exit status 0.
    bool EndedCleanly() { return Ended() && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0; }
    // The signal that ended the program, or 0.
    int EndingSignal() { return Ended() && WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0; }
    void Kill()
    {
        if (m_started && !Ended()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &m_status, 0);
            m_ended = true;
        }
    }

private:
    pid_t m_pid = 0;
    int m_status = 0;
    bool m_started = false;
    bool m_ended = false;
};

// An X server of the test's own, which the test can take away.
class OwnDisplay
{
public:
    OwnDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> argStrings = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten",
                                               "tcp"};
        std::vector<char*> argv;
        for (std::string& a : argStrings)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const bool spawned = posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, argv.data(), environ) == 0;
        close(fds[1]);
        // The server writes its display number, then a line feed, once it is ready.
        std::string number;
        char c = 0;
        while (spawned && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        m_started = spawned;
        if (!number.empty())
            m_name = ":" + number;
    }
    ~OwnDisplay() { Stop(); }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    const std::string& Name() const { return m_name; }
    void Stop()
    {
        if (m_started) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_started = false;
        }
    }

private:
    pid_t m_pid = 0;
    bool m_started = false;
    std::string m_name;
};

// Moves the pointer to the centre of the window titled title (or of any
// window of pid): without a window manager keys go to the window under it.
// The input simulator cannot: it scales by a window of the test's own.
bool PointAt(X11TestClient& server, const char* title, pid_t pid = 0)
{
    wxPoint centre;
    return server.WindowCentre(title, centre, pid) && server.MovePointer(centre);
}

// Presses the key on the window titled title (or any window of pid) until
// done() holds, or the time is up. The key is repeated in case it came
// before the window was ready for it.
bool PressUntil(X11TestClient& server, const char* title, int key, int modifiers,
                const std::function<bool()>& done, pid_t pid = 0, int seconds = 60)
{
    wxUIActionSimulator simulator;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    Clock::time_point firstSeen;
    bool seen = false;
    auto nextKey = Clock::now();
    while (Clock::now() < deadline) {
        if (done())
            return true;
        wxPoint centre;
        if (server.WindowCentre(title, centre, pid)) {
            if (!seen)
                firstSeen = Clock::now();
            seen = true;
            if (Clock::now() >= nextKey && Clock::now() - firstSeen >= std::chrono::milliseconds(300)) {
                server.MovePointer(centre);
                simulator.Char(key, modifiers);
                nextKey = Clock::now() + std::chrono::seconds(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

bool WaitFor(const std::function<bool()>& done, int seconds = 60)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!done() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return done();
}

bool Shown(X11TestClient& server, const char* title)
{
    wxPoint centre;
    return server.WindowCentre(title, centre);
}

const char* const MainTitle = "tarmelo 1.72";

// Types text into the window titled title, once.
bool TypeInto(X11TestClient& server, const char* title, const wxString& text)
{
    if (!PointAt(server, title))
        return false;
    wxUIActionSimulator simulator;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    simulator.Text(text.utf8_str());
    return true;
}

// Chooses the entry downs below the top of the main window's first menu,
// Dictionary, with F10 and the arrow keys, as a learner does.
bool ChooseFromFirstMenu(X11TestClient& server, int downs)
{
    if (!PointAt(server, MainTitle))
        return false;
    wxUIActionSimulator simulator;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    simulator.Char(WXK_F10);
    // Keys closer together once missed an entry on a loaded machine.
    for (int i = 0; i < downs; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        simulator.Char(WXK_DOWN);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    simulator.Char(WXK_RETURN);
    return true;
}

// Quits the running program with Alt-F4 and waits for its end.
bool Quit(X11TestClient& server, Program& program)
{
    return PressUntil(server, MainTitle, WXK_F4, wxMOD_ALT, [&] { return program.Ended(); });
}

// The modification time and size of a file, or zeros when there is none.
std::pair<long long, long long> FileStamp(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return {0, 0};
    return {static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec,
            static_cast<long long>(info.st_size)};
}

class TarmeloEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server = X11TestClient::Open();
        ASSERT_NE(server, nullptr);
    }
    void TearDown() override { SetUserInterface(nullptr); }

    // A course "default" holding the word "prepared", saved in the home folder HOME names.
    void PrepareCourse()
    {
        SetUserInterface(&ui);
        CData prepared;
        prepared.AddWord("prepared");
        ASSERT_TRUE(prepared.SaveCourse());
        SetUserInterface(nullptr);
    }

    // A course "default" of the words "word000000" on, each translated, saved
    // in the home folder HOME names.
    void PrepareBigCourse(int words)
    {
        SetUserInterface(&ui);
        CData prepared;
        for (int i = 0; i < words; ++i) {
            int id = -1;
            char word[16];
            std::snprintf(word, sizeof word, "word%06d", i);
            ASSERT_TRUE(prepared.AddWord(word, id));
            ASSERT_TRUE(prepared.AddNative(id, std::string(word) + " translated"));
        }
        ASSERT_TRUE(prepared.SaveCourse());
        SetUserInterface(nullptr);
    }

    TempHome home;
    FakeUserInterface ui;
    // The test's own connection to the display the program runs on.
    std::unique_ptr<X11TestClient> server;
};

} // namespace

TEST_F(TarmeloEndToEnd, AltF4QuitsAndLeavesTheCourse)
{
    PrepareCourse();
    ASSERT_TRUE(WriteBytes(home.Path() + "/hints.txt", "A hint\n"));

    Program program(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
    ASSERT_TRUE(Quit(*server, program)) << "the program did not quit on Alt-F4";
    EXPECT_TRUE(program.EndedCleanly());

    EXPECT_TRUE(wxFileExists(home.AppFolder() + "settings"));
    SetUserInterface(&ui);
    CData reread;
    reread.LoadCourse();
    EXPECT_NE(reread.FindWord("prepared"), -1);
}

TEST_F(TarmeloEndToEnd, OneCloseOnTheGamesPageEndsTheProgram)
{
    // The close a window manager sends for its close box (and for Alt+F4
    // under a manager), and Alt+F4 itself: each once, with nothing after it
    // that could bring the window's deletion along.
    const struct
    {
        const char* way;
        bool request;
    } ways[] = {{"close request", true}, {"Alt+F4", false}};
    for (const auto& w : ways) {
        SetUserInterface(&ui);
        {
            CData prepared;
            for (const char* word : {"wasser", "haus", "baum", "katze", "hund", "vogel"}) {
                int id = -1;
                ASSERT_TRUE(prepared.AddWord(word, id));
                ASSERT_TRUE(prepared.AddNative(id, std::string(word) + "-tr"));
            }
            ASSERT_TRUE(prepared.SaveCourse());
        }
        SetUserInterface(nullptr);
        const std::string course = home.DictFolder().utf8_string() + "default.tml";
        const auto before = FileStamp(course);

        Program program(home.Path().utf8_string(), home.Path());
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); })) << w.way;
        std::this_thread::sleep_for(std::chrono::seconds(2)); // the first start shows every page once
        // Ctrl+PageDown six times: Learn, Cards, the two lists, Spelling, then
        // the Games page with Hangman, whose Guess box takes the letters.
        ASSERT_TRUE(PointAt(*server, MainTitle));
        wxUIActionSimulator simulator;
        for (int i = 0; i < 6; ++i) {
            simulator.Char(WXK_PAGEDOWN, wxMOD_CONTROL);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        ASSERT_TRUE(TypeInto(*server, MainTitle, "ae"));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));

        if (w.request) {
            ASSERT_TRUE(server->SendCloseRequest(MainTitle));
        } else {
            simulator.Char(WXK_F4, wxMOD_ALT);
        }
        EXPECT_TRUE(WaitFor([&] { return program.Ended(); }, 15)) << w.way << ": the window stayed up";
        EXPECT_TRUE(program.EndedCleanly()) << w.way;
        EXPECT_NE(FileStamp(course), before) << w.way; // saved at the close
        SetUserInterface(&ui);
        CData reread;
        reread.LoadCourse();
        EXPECT_EQ(reread.GetSetting('l', "student"), "") << w.way << ": the letters went to the Progress page";
        SetUserInterface(nullptr);
    }
}

TEST_F(TarmeloEndToEnd, ACloseDuringACourseSwitchOrASaveClosesOnceItIsDone)
{
    // Big enough that the save and the load take over a second.
    ASSERT_NO_FATAL_FAILURE(PrepareBigCourse(250000));
    // Dictionary > Open... with the current course chosen again (saved,
    // then read), and Dictionary > Rename... (saved under the new name).
    const struct
    {
        const char* command;
        int downs;
        const char* dialog;
        const char* typed;
        const char* course;
    } commands[] = {{"Open...", 3, "Courses", "", "default"}, {"Rename...", 6, "Course name", "renamed", "renamed"}};
    for (const auto& c : commands) {
        Program program(home.Path().utf8_string(), home.Path());
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); })) << c.command;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // F10 opens the first menu, Dictionary.
        ASSERT_TRUE(ChooseFromFirstMenu(*server, c.downs)) << c.command;
        ASSERT_TRUE(WaitFor([&] { return Shown(*server, c.dialog); }, 20)) << c.command;
        if (*c.typed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            wxUIActionSimulator simulator;
            simulator.Char('A', wxMOD_CONTROL);
            ASSERT_TRUE(TypeInto(*server, c.dialog, c.typed));
        }
        ASSERT_TRUE(PressUntil(*server, c.dialog, WXK_RETURN, wxMOD_NONE, [&] { return !Shown(*server, c.dialog); }));
        // The save (and the load) run now: the close comes while they run,
        // at the latest just after them.
        ASSERT_FALSE(program.Ended()) << c.command;
        ASSERT_TRUE(server->SendCloseRequest(MainTitle)) << c.command;
        EXPECT_TRUE(WaitFor([&] { return program.Ended(); }, 120)) << c.command << ": the window stayed up";
        EXPECT_TRUE(program.EndedCleanly()) << c.command;
        SetUserInterface(&ui);
        CData reread;
        reread.LoadSettings();
        EXPECT_EQ(reread.GetSetting('d', "file"), c.course) << c.command;
        reread.LoadCourse();
        EXPECT_NE(reread.FindWord("word249999"), -1) << c.command;
        SetUserInterface(nullptr);
    }
}

TEST_F(TarmeloEndToEnd, HomeFolderWithANonAsciiName)
{
    // The home folder as its bytes name it: in UTF-8, and in Latin-1, which is not UTF-8.
    UseFileNameBytes(); // as the program does, so that this process finds the files too
    for (const std::string name : {"j\xc3\xbcrgen", "caf\xe9"}) {
        // Prepared in a plain folder, then moved into the home folder of that name.
        const std::string named = home.Path().utf8_string() + "/" + name;
        ASSERT_EQ(mkdir(named.c_str(), 0755), 0) << name;
        {
            TempHome plain;
            SetUserInterface(&ui);
            CData prepared;
            prepared.SetSetting('d', "file", "cours", true);
            ASSERT_TRUE(prepared.SaveSettings(WindowPlacement()));
            prepared.AddWord("prepared");
            ASSERT_TRUE(prepared.SaveCourse());
            SetUserInterface(nullptr);
            ASSERT_EQ(std::rename(plain.AppFolder().utf8_string().c_str(), (named + "/.tarmelo").c_str()), 0);
        }
        const std::string course = named + "/.tarmelo/dict/cours.tml";
        const auto courseBefore = FileStamp(course);
        // What the password database's home folder holds must stay as it is.
        const passwd* user = getpwuid(getuid());
        const std::string otherSettings =
            std::string(user && user->pw_dir ? user->pw_dir : "/") + "/.tarmelo/settings";
        const auto otherBefore = FileStamp(otherSettings);

        Program program(named, home.Path());
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); })) << name;
        ASSERT_TRUE(Quit(*server, program)) << name;
        EXPECT_TRUE(program.EndedCleanly()) << name;

        EXPECT_EQ(FileStamp(otherSettings), otherBefore) << name;
        EXPECT_NE(FileStamp(course), courseBefore) << name; // the course named in the settings was saved there
        EXPECT_EQ(FileStamp(named + "/.tarmelo/dict/default.tml"), std::make_pair(0LL, 0LL)) << name;
        setenv("HOME", named.c_str(), 1); // the bytes as they are, whatever the locale
        SetUserInterface(&ui);
        {
            CData reread;
            reread.LoadSettings();
            EXPECT_EQ(reread.GetSetting('d', "file"), "cours") << name;
            EXPECT_NE(reread.GetIntSetting('w', "left"), -1) << name; // the placement written at close
            reread.LoadCourse();
            EXPECT_NE(reread.FindWord("prepared"), -1) << name; // it was read, else its save would have emptied it
        }
        EXPECT_TRUE(ui.messages.empty()) << name;
        SetUserInterface(nullptr);
        wxSetEnv("HOME", home.Path());
        std::filesystem::remove_all(named);
    }
}

TEST_F(TarmeloEndToEnd, ASecondStartOnTheSameHomeWritesNothing)
{
    PrepareCourse();
    const wxString other = home.Path() + "/other.tml";
    ASSERT_TRUE(wxCopyFile(home.DictFolder() + "default.tml", other));

    Program first(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(first.Started());
    // Its own window: one of this process's may not have gone from the
    // display yet, and a second start before the first holds the lock would
    // be the first.
    wxPoint centre;
    ASSERT_TRUE(WaitFor([&] { return first.Ended() || server->WindowCentre(MainTitle, centre, first.Pid()); }));
    ASSERT_FALSE(first.Ended());
    const std::string settings = home.AppFolder().utf8_string() + "settings";
    const std::string course = home.DictFolder().utf8_string() + "default.tml";
    const std::string settingsBytes = ReadBytes(settings);
    const std::string courseBytes = ReadBytes(course);
    const auto settingsStamp = FileStamp(settings);
    const auto courseStamp = FileStamp(course);

    // A second start without a course file says so and ends, and so does
    // one whose course file cannot be handed over (the socket has gone); a
    // temporary file is the first run's, which may be writing it.
    const wxString temporary = home.DictFolder() + "default.tml.tmp";
    ASSERT_TRUE(WriteBytes(temporary, "being written"));
    for (const bool withFile : {false, true}) {
        std::vector<std::string> args;
        if (withFile) {
            ASSERT_TRUE(wxRemoveFile(home.AppFolder() + "tarmelo.socket"));
            args.push_back(other.utf8_string());
        }
        Program second(home.Path().utf8_string(), home.Path(), args);
        ASSERT_TRUE(second.Started());
        // The box is titled with the program's name, in any language.
        EXPECT_TRUE(WaitFor([&] { return second.Ended() || Shown(*server, "Tarmelo"); })) << withFile;
        EXPECT_TRUE(PressUntil(*server, "Tarmelo", WXK_RETURN, wxMOD_NONE, [&] { return second.Ended(); }))
            << withFile;
        EXPECT_TRUE(second.EndedCleanly()) << withFile;
    }
    EXPECT_FALSE(wxFileExists(home.DictFolder() + "other.tml"));
    EXPECT_EQ(ReadBytes(temporary), "being written");
    EXPECT_EQ(ReadBytes(settings), settingsBytes);
    EXPECT_EQ(ReadBytes(course), courseBytes);
    EXPECT_EQ(FileStamp(settings), settingsStamp);
    EXPECT_EQ(FileStamp(course), courseStamp);
    EXPECT_TRUE(Shown(*server, MainTitle));

    // The same start inside this process: the box's text and caption.
    {
        TarmeloApp& app = wxGetApp();
        MessageAnswer::Seen seen;
        wxTEST_DIALOG(EXPECT_TRUE(app.OnInit()), MessageAnswer(wxOK, &seen));
        EXPECT_EQ(theData, nullptr);
        EXPECT_EQ(app.GetTopWindow(), nullptr);
        EXPECT_EQ(app.OnRun(), 0);
        EXPECT_EQ(app.OnExit(), 0);
        SetUserInterface(nullptr);
        EXPECT_EQ(seen.message, "Tarmelo is already running.");
        EXPECT_EQ(seen.caption, "Tarmelo");
        EXPECT_EQ(seen.parent, nullptr);
    }
    EXPECT_EQ(ReadBytes(settings), settingsBytes);

    // A killed program leaves its lock behind; it does not block the next start.
    first.Kill();
    ASSERT_TRUE(WaitFor([&] { return !Shown(*server, MainTitle); }));
    Program third(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(third.Started());
    ASSERT_TRUE(WaitFor([&] { return third.Ended() || Shown(*server, MainTitle); }));
    ASSERT_TRUE(Quit(*server, third));
    EXPECT_TRUE(third.EndedCleanly());
    EXPECT_NE(FileStamp(settings), settingsStamp);

    // Nor does one whose number another process has taken since.
    const std::string lock = home.AppFolder().utf8_string() + "tarmelo.lock";
    ASSERT_TRUE(WriteBytes(wxString::FromUTF8(lock.c_str()), std::to_string(getpid()) + '\0'));
    ASSERT_EQ(chmod(lock.c_str(), 0600), 0);
    Program fourth(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(fourth.Started());
    ASSERT_TRUE(WaitFor([&] { return fourth.Ended() || Shown(*server, MainTitle); }));
    ASSERT_TRUE(Quit(*server, fourth));
    EXPECT_TRUE(fourth.EndedCleanly());
}

// A course file opened while the program runs, from another folder and by
// a name relative to it: the second start hands it over, shows nothing and
// ends; the running window copies it in and opens it, asking for a name
// where the course folder has one already.
TEST_F(TarmeloEndToEnd, ACourseFileGivenToASecondStartOpensInTheRunningWindow)
{
    PrepareCourse();
    const wxString other = home.Path() + "/other/";
    ASSERT_TRUE(wxMkdir(other));
    SetUserInterface(&ui);
    {
        CData french;
        french.SetSetting('d', "file", "french", true);
        french.AddWord("bonjour");
        ASSERT_TRUE(french.SaveCourse());
    }
    SetUserInterface(nullptr);
    ASSERT_TRUE(wxRenameFile(home.DictFolder() + "french.tml", other + "french.tml"));
    const std::string defaultCourse = home.DictFolder().utf8_string() + "default.tml";
    const auto defaultBefore = FileStamp(defaultCourse);

    Program first(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(first.Started());
    // Its own window, as above.
    wxPoint centre;
    ASSERT_TRUE(WaitFor([&] { return first.Ended() || server->WindowCentre(MainTitle, centre, first.Pid()); }));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const wxString socket = home.AppFolder() + "tarmelo.socket";
    struct stat info;
    ASSERT_EQ(stat(socket.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // A window of this process over the program's, which the hand-over brings forward.
    const auto onTop = [&](pid_t pid) {
        wxTheApp->Yield(true);
        return server->ProcessOnTop(centre) == pid;
    };
    auto* cover = new wxFrame(nullptr, wxID_ANY, "cover", wxPoint(0, 0), wxSize(1280, 1024));
    cover->Show();
    cover->Raise();
    ASSERT_TRUE(WaitFor([&] { return onTop(getpid()); }, 10));

    const struct
    {
        const char* typed; // the name given where the course folder has one
        const char* course;
    } starts[] = {{"", "french"}, {"french2", "french2"}};
    for (const auto& start : starts) {
        Program second(home.Path().utf8_string(), other, {"french.tml"});
        ASSERT_TRUE(second.Started());
        bool boxSeen = false;
        EXPECT_TRUE(WaitFor([&] {
            boxSeen = boxSeen || Shown(*server, "Tarmelo");
            return second.Ended();
        })) << start.course;
        EXPECT_TRUE(second.EndedCleanly()) << start.course;
        EXPECT_FALSE(boxSeen) << start.course;
        EXPECT_TRUE(WaitFor([&] { return onTop(first.Pid()); }, 10)) << start.course;
        cover->Hide();
        if (*start.typed) {
            const char* const asked = "Please enter a new dictionary file name";
            ASSERT_TRUE(WaitFor([&] { return Shown(*server, asked); }, 20));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            wxUIActionSimulator().Char('A', wxMOD_CONTROL);
            ASSERT_TRUE(TypeInto(*server, asked, start.typed));
            ASSERT_TRUE(PressUntil(*server, asked, WXK_RETURN, wxMOD_NONE, [&] { return !Shown(*server, asked); }));
        }
        const wxString copied = home.DictFolder() + start.course + ".tml";
        EXPECT_TRUE(WaitFor([&] { return wxFileExists(copied); }, 20)) << start.course;
    }
    EXPECT_EQ(ReadBytes(home.DictFolder() + "french2.tml"), ReadBytes(other + "french.tml"));

    // What is not a path is refused, and the window stays on its course.
    {
        wxLogNull quiet;
        const wxString refused[] = {"french.tml", "/" + wxString('a', 5000) + ".tml"};
        for (const wxString& item : refused) {
            wxClient client;
            std::unique_ptr<wxConnectionBase> connection(client.MakeConnection(wxString(), socket, "course"));
            ASSERT_NE(connection, nullptr);
            EXPECT_EQ(connection->Request(item, nullptr, wxIPC_PRIVATE), nullptr) << item.Left(40);
            connection->Disconnect();
        }
        wxClient client;
        EXPECT_EQ(std::unique_ptr<wxConnectionBase>(client.MakeConnection(wxString(), socket, "other")), nullptr);
    }

    cover->Destroy();
    ASSERT_TRUE(Quit(*server, first));
    EXPECT_TRUE(first.EndedCleanly());
    EXPECT_FALSE(wxFileName::Exists(socket, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
    // The course open before was saved at the switch, and the window was on the last one handed over.
    EXPECT_NE(FileStamp(defaultCourse), defaultBefore);
    SetUserInterface(&ui);
    CData reread;
    reread.LoadSettings();
    EXPECT_EQ(reread.GetSetting('d', "file"), "french2");
    reread.LoadCourse();
    EXPECT_NE(reread.FindWord("bonjour"), -1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TarmeloEndToEnd, AFailedSaveAtCloseKeepsTheWindowOnReturnAndSpace)
{
    PrepareCourse();
    // A folder where the course's temporary file would go: the save fails.
    const wxString blocker = home.DictFolder() + "default.tml.tmp";
    ASSERT_TRUE(wxFileName::Mkdir(blocker, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));

    Program program(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
    for (const int key : {WXK_RETURN, WXK_SPACE}) {
        ASSERT_TRUE(PressUntil(*server, MainTitle, WXK_F4, wxMOD_ALT, [&] { return Shown(*server, "Error"); }));
        ASSERT_TRUE(PressUntil(*server, "Error", WXK_RETURN, wxMOD_NONE, [&] { return Shown(*server, "Question"); }));
        // The key chooses the default button, which keeps the window.
        ASSERT_TRUE(PressUntil(*server, "Question", key, wxMOD_NONE, [&] {
            return program.Ended() || !Shown(*server, "Question");
        })) << key;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_FALSE(program.Ended()) << key;
        EXPECT_TRUE(Shown(*server, MainTitle)) << key;
        if (program.Ended())
            break;
    }

    // Once the course can be saved, closing saves it and asks nothing.
    ASSERT_TRUE(wxRmdir(blocker));
    ASSERT_TRUE(Quit(*server, program));
    EXPECT_TRUE(program.EndedCleanly());
    SetUserInterface(&ui);
    CData reread;
    reread.LoadCourse();
    EXPECT_NE(reread.FindWord("prepared"), -1);
}

// SIGTERM (logout), SIGHUP (a closed terminal) and SIGINT (Ctrl+C in the
// terminal) each close the program as Alt-F4 does.
TEST_F(TarmeloEndToEnd, SessionEndSignalsSaveWhatTheLearnerDid)
{
    const std::string settings = home.AppFolder().utf8_string() + "settings";
    const wxString lock = home.AppFolder() + "tarmelo.lock";
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // Each a first start, whose window has the name box in the focus.
        wxFileName::Rmdir(home.AppFolder(), wxPATH_RMDIR_RECURSIVE);
        PrepareCourse();
        const wxString name = signal == SIGTERM ? "Terry" : signal == SIGHUP ? "Hubert" : "Ingrid";
        ASSERT_FALSE(wxFileExists(wxString::FromUTF8(settings.c_str())));
        Program program(home.Path().utf8_string(), home.Path());
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
        // The window has settled (the first start shows every page once).
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ASSERT_TRUE(TypeInto(*server, MainTitle, name));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(kill(program.Pid(), signal), 0);
        ASSERT_TRUE(WaitFor([&] { return program.Ended(); }, 30)) << signal;
        EXPECT_TRUE(program.EndedCleanly()) << signal;

        SetUserInterface(&ui);
        CData reread;
        reread.LoadCourse();
        EXPECT_EQ(reread.GetSetting('l', "student"), name) << signal;
        EXPECT_NE(reread.FindWord("prepared"), -1) << signal;
        EXPECT_TRUE(wxFileExists(wxString::FromUTF8(settings.c_str()))) << signal;
        EXPECT_FALSE(wxFileExists(lock)) << signal;
        SetUserInterface(nullptr);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A session's end that comes while a dialog is open, or while a course
// switch saves and reads a big course, closes once that is over.
TEST_F(TarmeloEndToEnd, ASessionEndDuringADialogOrASwitchClosesOnceItIsOver)
{
    // Big enough that the switch's save and load take over a second.
    ASSERT_NO_FATAL_FAILURE(PrepareBigCourse(250000));
    const std::string settings = home.AppFolder().utf8_string() + "settings";
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "during the switch" : "in the dialog");
        if (wxFileExists(wxString::FromUTF8(settings.c_str())))
            wxRemoveFile(wxString::FromUTF8(settings.c_str()));
        Program program(home.Path().utf8_string(), home.Path());
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // Dictionary > Open..., the current course in the list.
        ASSERT_TRUE(ChooseFromFirstMenu(*server, 3));
        ASSERT_TRUE(WaitFor([&] { return Shown(*server, "Courses"); }, 20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (chosen) {
            ASSERT_TRUE(PressUntil(*server, "Courses", WXK_RETURN, wxMOD_NONE,
                                   [&] { return !Shown(*server, "Courses"); }));
        }
        ASSERT_FALSE(program.Ended());
        ASSERT_EQ(kill(program.Pid(), SIGTERM), 0);
        EXPECT_TRUE(WaitFor([&] { return program.Ended(); }, 120)) << "the window stayed up";
        EXPECT_TRUE(program.EndedCleanly());
        EXPECT_TRUE(wxFileExists(wxString::FromUTF8(settings.c_str())));
        SetUserInterface(&ui);
        CData reread;
        reread.LoadCourse();
        EXPECT_NE(reread.FindWord("word249999"), -1);
        SetUserInterface(nullptr);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TarmeloEndToEnd, ASigintIgnoredAtStartStaysIgnored)
{
    PrepareCourse();
    // A background job of a shell script: Ctrl+C in the terminal is not for it.
    Program program(home.Path().utf8_string(), home.Path(), {}, false, std::string(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(kill(program.Pid(), SIGINT), 0);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(program.Ended());
    EXPECT_TRUE(Shown(*server, MainTitle));
    ASSERT_TRUE(Quit(*server, program));
    EXPECT_TRUE(program.EndedCleanly());
}

TEST_F(TarmeloEndToEnd, ASecondSigintEndsTheCloseAtOnce)
{
    PrepareCourse();
    const std::string course = ReadBytes(home.DictFolder() + "default.tml");
    // A folder where the course's temporary file would go: the save at the
    // close fails, and its box holds the close.
    ASSERT_TRUE(wxFileName::Mkdir(home.DictFolder() + "default.tml.tmp", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    Program program(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(kill(program.Pid(), SIGINT), 0);
    ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, "Error"); }, 30));
    EXPECT_FALSE(program.Ended());
    ASSERT_EQ(kill(program.Pid(), SIGINT), 0);
    ASSERT_TRUE(WaitFor([&] { return program.Ended(); }, 10));
    EXPECT_EQ(program.EndingSignal(), SIGINT);
    EXPECT_EQ(ReadBytes(home.DictFolder() + "default.tml"), course);
}

// Ctrl+C twice is a common habit: a second one that comes before the close's
// save is written, or while it is, waits for it, and the program ends as
// after one, with the course and the settings saved.
TEST_F(TarmeloEndToEnd, ASecondSigintWaitsForTheSaveOfTheClose)
{
    // Big enough that the close's save takes over a second.
    ASSERT_NO_FATAL_FAILURE(PrepareBigCourse(250000));
    const wxString settings = home.AppFolder() + "settings";
    const wxString temporary = home.DictFolder() + "default.tml.tmp";
    for (const bool duringTheWrite : {false, true}) {
        SCOPED_TRACE(duringTheWrite ? "while the file is written" : "50 ms after the first");
        if (wxFileExists(settings))
            wxRemoveFile(settings);
        Program program(home.Path().utf8_string(), home.Path());
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ASSERT_EQ(kill(program.Pid(), SIGINT), 0);
        if (duringTheWrite)
            ASSERT_TRUE(WaitFor([&] { return program.Ended() || wxFileExists(temporary); }, 30));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_FALSE(program.Ended());
        ASSERT_EQ(kill(program.Pid(), SIGINT), 0);
        ASSERT_TRUE(WaitFor([&] { return program.Ended(); }, 120));
        EXPECT_TRUE(program.EndedCleanly());
        EXPECT_TRUE(wxFileExists(settings));
        EXPECT_FALSE(wxFileExists(settings + ".tmp"));
        EXPECT_FALSE(wxFileExists(temporary));
        EXPECT_FALSE(wxFileExists(home.AppFolder() + "tarmelo.lock"));
        SetUserInterface(&ui);
        CData reread;
        reread.LoadCourse();
        EXPECT_NE(reread.FindWord("word249999"), -1);
        SetUserInterface(nullptr);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A damaged settings file that loses the course's name opens the course the
// learner saved last, and leaves no empty course beside it.
TEST_F(TarmeloEndToEnd, ADamagedSettingsFileOpensTheCourseSavedLast)
{
    SetUserInterface(&ui);
    {
        CData older;
        older.SetSetting('d', "file", "older", true);
        older.AddWord("alt");
        ASSERT_TRUE(older.SaveCourse());
        const std::string path = home.DictFolder().utf8_string() + "older.tml";
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
        CData mine;
        mine.SetSetting('d', "file", "mycourse", true);
        ASSERT_TRUE(mine.SaveSettings(WindowPlacement()));
        for (const char* word : {"eins", "zwei", "drei"})
            mine.AddWord(word);
        ASSERT_TRUE(mine.SaveCourse());
    }
    const wxString settings = home.AppFolder() + "settings";
    const std::string cut = ReadBytes(settings).substr(0, 35);
    ASSERT_TRUE(WriteBytes(settings, cut));
    SetUserInterface(nullptr);

    Program program(home.Path().utf8_string(), home.Path());
    ASSERT_TRUE(program.Started());
    // The warning comes before the window; Return closes it.
    ASSERT_TRUE(PressUntil(*server, "Warning", WXK_RETURN, wxMOD_NONE,
                           [&] { return program.Ended() || Shown(*server, MainTitle); }));
    ASSERT_TRUE(Quit(*server, program));
    EXPECT_TRUE(program.EndedCleanly());

    EXPECT_EQ(ReadBytes(settings + ".bak"), cut);
    EXPECT_FALSE(wxFileExists(home.DictFolder() + "default.tml"));
    SetUserInterface(&ui);
    CData reread;
    reread.LoadSettings();
    EXPECT_EQ(reread.GetSetting('d', "file"), "mycourse");
    reread.LoadCourse();
    EXPECT_NE(reread.FindWord("drei"), -1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TarmeloEndToEnd, StartedWithTheStandardFilesClosed)
{
    PrepareCourse();
    Program program(home.Path().utf8_string(), home.Path(), {}, true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
    ASSERT_FALSE(program.Ended());
    for (int fd = 0; fd <= 2; ++fd) {
        char target[256] = {};
        const std::string link = "/proc/" + std::to_string(program.Pid()) + "/fd/" + std::to_string(fd);
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        EXPECT_EQ(std::string(target, length > 0 ? static_cast<size_t>(length) : 0), "/dev/null") << fd;
    }
    // The lock holds the program's number and nothing else.
    const std::string lock = ReadBytes(home.AppFolder() + "tarmelo.lock");
    EXPECT_EQ(lock.substr(0, lock.find_first_not_of("0123456789")), std::to_string(program.Pid()));
    const std::string digits("0123456789\n\0", 12); // the toolkit ends the number with a zero
    EXPECT_EQ(lock.find_first_not_of(digits), std::string::npos);
    ASSERT_TRUE(Quit(*server, program));
    EXPECT_TRUE(program.EndedCleanly());
}

TEST_F(TarmeloEndToEnd, LosingTheDisplaySavesTheCourse)
{
    PrepareCourse();
    const std::string course = home.DictFolder().utf8_string() + "default.tml";
    const auto before = FileStamp(course);
    OwnDisplay own;
    ASSERT_FALSE(own.Name().empty());
    std::unique_ptr<X11TestClient> other = X11TestClient::Open(own.Name());
    ASSERT_NE(other, nullptr);
    Program program(home.Path().utf8_string(), home.Path(), {}, false, own.Name());
    ASSERT_TRUE(program.Started());
    const bool shown = WaitFor([&] { return program.Ended() || Shown(*other, MainTitle); });
    other.reset();
    ASSERT_TRUE(shown);
    ASSERT_FALSE(program.Ended());
    std::this_thread::sleep_for(std::chrono::seconds(1));

    own.Stop();
    ASSERT_TRUE(WaitFor([&] { return program.Ended(); }, 30));
    EXPECT_NE(FileStamp(course), before); // written again at the end
    SetUserInterface(&ui);
    CData reread;
    reread.LoadCourse();
    EXPECT_NE(reread.FindWord("prepared"), -1);
    EXPECT_FALSE(wxFileExists(home.AppFolder() + "tarmelo.lock"));
}

// A session with an import (a file dialog, the CSV dialog and the box that
// gives the count) stores the place it started at, and the next start
// brings the window back there, as large. The import runs under a window
// manager only, where a window has two corners: without one, the CSV
// dialog that this test's keys open is never drawn there, which is not yet
// understood (the same keys sent from a shell import the file).
TEST_F(TarmeloEndToEnd, ThePlaceAfterAnImportIsStoredAndRestoredAsItWas)
{
    PrepareCourse();
    const wxPoint corner(150, 90);
    const wxSize size(760, 700);
    SetUserInterface(&ui);
    {
        CData prepared;
        WindowPlacement placement;
        placement.left = corner.x;
        placement.top = corner.y;
        placement.width = size.x;
        placement.height = size.y;
        ASSERT_TRUE(prepared.SaveSettings(placement));
    }
    SetUserInterface(nullptr);
    const wxString csv = home.Path() + "/words.csv";
    ASSERT_TRUE(WriteBytes(csv, "haus;house\nbaum;tree\n"));

    for (const bool withImport : {server->ManagerRuns(), false}) {
        SCOPED_TRACE(withImport ? "the session with the import" : "the next start");
        Program program(home.Path().utf8_string(), home.Path());
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitFor([&] { return program.Ended() || Shown(*server, MainTitle); }));
        wxPoint shownAt;
        wxSize shownSize;
        WaitFor([&] { return server->FramePlace(MainTitle, shownAt, shownSize) && shownAt == corner; }, 15);
        EXPECT_EQ(shownAt, corner);
        EXPECT_EQ(shownSize, size);

        if (withImport) {
            // Dictionary > Import..., the seventh entry of the first menu.
            ASSERT_TRUE(ChooseFromFirstMenu(*server, 7));
            ASSERT_TRUE(WaitFor([&] { return Shown(*server, "Choose a file"); }, 15));
            // The chooser reads its folder after it is shown.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            // A typed "/" opens the chooser's location box.
            ASSERT_TRUE(TypeInto(*server, "Choose a file", csv));
            // A Return may first close the location box's completion.
            ASSERT_TRUE(PressUntil(*server, "Choose a file", WXK_RETURN, wxMOD_NONE,
                                   [&] { return Shown(*server, "Import CSV"); }, 0, 15));
            ASSERT_TRUE(PressUntil(*server, "Import CSV", WXK_RETURN, wxMOD_NONE,
                                   [&] { return Shown(*server, "Information"); }));
            ASSERT_TRUE(PressUntil(*server, "Information", WXK_RETURN, wxMOD_NONE,
                                   [&] { return !Shown(*server, "Information"); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        ASSERT_TRUE(Quit(*server, program));
        EXPECT_TRUE(program.EndedCleanly());

        SetUserInterface(&ui);
        CData reread;
        reread.LoadSettings();
        EXPECT_EQ(wxPoint(reread.GetIntSetting('w', "left"), reread.GetIntSetting('w', "top")), corner);
        EXPECT_EQ(wxSize(reread.GetIntSetting('w', "width"), reread.GetIntSetting('w', "height")), size);
        if (withImport) {
            reread.LoadCourse();
            EXPECT_NE(reread.FindWord("baum"), -1) << "the import ran";
        }
        SetUserInterface(nullptr);
    }
}
