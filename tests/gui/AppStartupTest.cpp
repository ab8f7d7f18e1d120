/*
 * Starts and stops the real application object inside the test process, each time on a temporary
 * home folder, and checks the windows, messages and files that result. A test first prepares the
 * folder, then calls OnInit, closes the top window, lets ProcessIdle delete it and calls OnExit.
 * The application object and theData are shared by the whole process, so a test that leaves out
 * one of these steps hands its state to the next one. Where a message box is expected, the start
 * runs inside wxTEST_DIALOG, which answers the box and keeps its text for the checks.
 */
#include "app/TarmeloApp.h"
#include "data/CData.h"
#include "data/UserInterface.h"
#include "tests/gui/MessageAnswer.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

TEST(AppStartup, EmptyHomeShowsWindowAndClosesCleanly)
{
    TempHome home;
    TestLog log;
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    ASSERT_NE(theData, nullptr);
    EXPECT_TRUE(wxDirExists(home.AppFolder()));

    auto* top = dynamic_cast<wxTopLevelWindow*>(app.GetTopWindow());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetTitle(), "tarmelo 1.72");
    EXPECT_TRUE(top->IsShown());

    EXPECT_TRUE(top->Close());
    EXPECT_EQ(theData, nullptr);
    app.ProcessIdle(); // deletes the destroyed window
    EXPECT_EQ(app.OnExit(), 0);
    log.CheckNoUnexpectedErrors();
}

TEST(AppStartup, HomeFolderTakenByAFileIsSaidOnceWithItsPath)
{
    TempHome home;
    TestLog log;
    // A plain file under the folder's name makes creating the folder fail, whatever the user's
    // rights are.
    ASSERT_TRUE(WriteBytes(home.Path() + "/.tarmelo", "not a folder"));
    // The files go to the current folder then.
    const wxString here = wxGetCwd();
    // The working directory moves into the temporary home, so that files written to the current
    // folder do not land where the tests were started.
    ASSERT_TRUE(wxSetWorkingDirectory(home.Path()));
    TarmeloApp& app = wxGetApp();
    MessageAnswer::Seen seen;
    // Without an answer the modal box would wait for a user and the test would hang.
    wxTEST_DIALOG(EXPECT_TRUE(app.OnInit()), MessageAnswer(wxOK, &seen));
    EXPECT_EQ(seen.message, "Can not create home directory (" + home.Path() + "/.tarmelo/)");
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_NE(seen.style & wxICON_ERROR, 0);

    // Closing says nothing more.
    wxWindow* top = app.GetTopWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->Close());
    app.ProcessIdle();
    EXPECT_EQ(app.OnExit(), 0);
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    wxSetWorkingDirectory(here);
    EXPECT_EQ(ReadBytes(home.Path() + "/.tarmelo"), "not a folder");
    log.CheckNoUnexpectedErrors();
}

TEST(AppStartup, CutSettingsFileIsKeptAndSaidSo)
{
    TempHome home;
    TestLog log;
    const wxString settings = home.AppFolder() + "settings";
    {
        // The block ends this course object before the application makes its own.
        CData prepared;
        prepared.SetSetting('d', "file", "cours", true);
        ASSERT_TRUE(prepared.SaveSettings(WindowPlacement()));
    }
    // The entry's data starts at 30 + 12 = 42, after the local header and the name "settings.ini",
    // so 35 bytes end five characters into the name.
    const std::string cut = ReadBytes(settings).substr(0, 35);
    // substr gives fewer bytes without complaint when the file is shorter, and the cut would then
    // remove nothing.
    ASSERT_EQ(cut.size(), 35u);
    ASSERT_TRUE(WriteBytes(settings, cut));

    TarmeloApp& app = wxGetApp();
    MessageAnswer::Seen seen;
    wxTEST_DIALOG(EXPECT_TRUE(app.OnInit()), MessageAnswer(wxOK, &seen));
    EXPECT_EQ(seen.message, "Settings file could not be read to its end, a copy is kept (" + settings + ".bak)");
    EXPECT_EQ(seen.caption, "Warning");
    EXPECT_NE(seen.style & wxICON_EXCLAMATION, 0);
    EXPECT_EQ(ReadBytes(settings + ".bak"), cut);

    wxWindow* top = app.GetTopWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->Close());
    app.ProcessIdle();
    EXPECT_EQ(app.OnExit(), 0);
    // Looked at again after the exit, because the close saves settings and must leave the copy as
    // it was.
    EXPECT_EQ(ReadBytes(settings + ".bak"), cut);
    EXPECT_NE(ReadBytes(settings), cut); // the close wrote new settings beside the copy
    log.CheckNoUnexpectedErrors();
}

// The learner's course is shown, not an empty one, when the settings that
// named it are damaged; the warning says which course is opened.
TEST(AppStartup, DamagedSettingsFileOpensTheCourseSavedLast)
{
    // The intact bytes are made once in a home of their own, and each kind of damage is derived
    // from them.
    std::string full;
    {
        TempHome plain;
        CData prepared;
        prepared.SetSetting('d', "file", "mycourse", true);
        ASSERT_TRUE(prepared.SaveSettings(WindowPlacement()));
        full = ReadBytes(plain.AppFolder() + "settings");
    }
    // A bit flipped in the entry's data, behind the local header and its name:
    // the name read (when the entry is stored, "Mycourse") has no file.
    std::string flipped = full;
    const size_t data = 30 + std::string("settings.ini").size();
    // Offset data + 7 is 49 and must lie inside the file before it is changed. Flipping 0x20 there
    // swaps the case of a letter: "m" (0x6d) becomes "M" (0x4d).
    ASSERT_GT(flipped.size(), data + 8);
    flipped[data + 7] ^= 0x20;
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"cut", full.substr(0, 35)}, {"flipped", flipped}, {"empty", ""}, {"garbage", "\x01 not settings \xff"}};
    // Each kind of damage gets a new home and a whole start and exit, so no copy or settings file
    // carries over from the round before.
    for (const auto& [what, bytes] : damaged) {
        TempHome home;
        TestLog log;
        {
            // Two courses are saved, so that opening the right one takes a choice by time and not
            // just finding the only file.
            CData older;
            older.SetSetting('d', "file", "older", true);
            older.AddWord("alt");
            ASSERT_TRUE(older.SaveCourse());
            CData mine;
            mine.SetSetting('d', "file", "mycourse", true);
            for (const char* word : {"eins", "zwei", "drei"})
                mine.AddWord(word);
            ASSERT_TRUE(mine.SaveCourse());
        }
        const wxString settings = home.AppFolder() + "settings";
        // The damaged bytes are written after both courses are saved, so nothing in the
        // preparation can replace them.
        ASSERT_TRUE(WriteBytes(settings, bytes));
        // The other course was saved before.
        const std::string older = std::string((home.DictFolder() + "older.tml").fn_str());
        // Both saves can fall within one tick of the file system's clock. An hour's difference
        // makes the order certain.
        std::filesystem::last_write_time(older, std::filesystem::last_write_time(older) - std::chrono::hours(1));

        TarmeloApp& app = wxGetApp();
        MessageAnswer::Seen seen;
        wxTEST_DIALOG(EXPECT_TRUE(app.OnInit()), MessageAnswer(wxOK, &seen));
        EXPECT_EQ(seen.message, "Settings file could not be read to its end, a copy is kept (" + settings +
                                    ".bak)\nThe course saved last is opened: mycourse")
            << what;
        EXPECT_EQ(seen.caption, "Warning") << what;
        EXPECT_EQ(ReadBytes(settings + ".bak"), bytes) << what;
        ASSERT_NE(theData, nullptr);
        EXPECT_EQ(theData->CourseName(), "mycourse") << what;
        EXPECT_NE(theData->FindWord("zwei"), -1) << what;
        auto* top = dynamic_cast<wxFrame*>(app.GetTopWindow());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->GetStatusBar()->GetStatusText(1), "mycourse") << what;

        EXPECT_TRUE(top->Close());
        app.ProcessIdle();
        EXPECT_EQ(app.OnExit(), 0);
        // No empty course was made beside it, and the next start opens it again.
        EXPECT_FALSE(wxFileExists(home.DictFolder() + "default.tml")) << what;
        // A new object reads what the close wrote. The settings come first, since they name the
        // course that LoadCourse then opens.
        CData reread;
        reread.LoadSettings();
        EXPECT_EQ(reread.GetSetting('d', "file"), "mycourse") << what;
        reread.LoadCourse();
        EXPECT_NE(reread.FindWord("drei"), -1) << what;
        log.CheckNoUnexpectedErrors();
    }
}

TEST(AppStartup, CommandLineTableSurvivesARepeat)
{
    // Every round has a new parser but the same application object, so a change that one call
    // leaves behind would show in the usage text of the next.
    for (int call = 0; call < 3; ++call) {
        wxCmdLineParser parser;
        wxGetApp().OnInitCmdLine(parser);
        EXPECT_NE(parser.GetUsageString().find("Dictionary file"), wxString::npos) << call;
    }
}

TEST(AppStartup, ALockFileThatCannotBeReadCountsAsHeld)
{
    // A link to itself cannot be opened even by root; a file of mode 0 only
    // by root (another user's lock of mode 0600 is such a file).
    for (const bool loop : {true, false}) {
        // Root may open a file whatever its mode is, so the second case would not produce an
        // unreadable lock.
        if (!loop && geteuid() == 0)
            continue;
        TempHome home;
        TestLog log;
        const wxString lock = home.AppFolder() + "tarmelo.lock";
        ASSERT_TRUE(wxDirExists(home.AppFolder()) || wxMkdir(home.AppFolder()));
        if (loop) {
            // The target is relative and so resolves in the link's own folder, back to the link
            // itself.
            ASSERT_EQ(symlink("tarmelo.lock", lock.fn_str()), 0);
        } else {
            ASSERT_TRUE(WriteBytes(lock, "1"));
            ASSERT_EQ(chmod(lock.fn_str(), 0), 0);
        }
        TarmeloApp& app = wxGetApp();
        MessageAnswer::Seen seen;
        // OnInit returns true even when the lock counts as held. The refusal shows in the missing
        // course and window, and OnRun must then return 0 instead of waiting for events.
        wxTEST_DIALOG(EXPECT_TRUE(app.OnInit()), MessageAnswer(wxOK, &seen));
        EXPECT_EQ(theData, nullptr) << loop;
        EXPECT_EQ(app.GetTopWindow(), nullptr) << loop;
        EXPECT_EQ(app.OnRun(), 0);
        EXPECT_EQ(app.OnExit(), 0);
        SetUserInterface(nullptr);
        EXPECT_EQ(seen.message, "Tarmelo is already running.");
        EXPECT_EQ(seen.caption, "Tarmelo");
        // The link must not be followed: it leads nowhere, so a plain existence test would report
        // it as missing.
        EXPECT_TRUE(wxFileName::Exists(lock, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW)) << loop;
        EXPECT_FALSE(wxFileExists(home.AppFolder() + "settings")) << loop;
        // Gives the plain file a usable mode again. On the link the call fails, and its result is
        // not looked at.
        chmod(lock.fn_str(), 0600);
        // An unreadable lock may well log errors, so they are taken out here instead of failing
        // the test.
        log.TakeErrors();
    }
}

TEST(AppStartup, StaleTemporariesGoOnceTheFolderIsHeld)
{
    TempHome home;
    TestLog log;
    ASSERT_TRUE(wxFileName::Mkdir(home.DictFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // One temporary beside the settings and three beside courses, among them one of a backup and
    // two of a course other than the default.
    const std::vector<wxString> stale = {home.AppFolder() + "settings.tmp", home.DictFolder() + "default.tml.tmp",
                                         home.DictFolder() + "other.tml.tmp",
                                         home.DictFolder() + "other.tml.bak.tmp"};
    for (const wxString& path : stale)
        ASSERT_TRUE(WriteBytes(path, "half"));
    // This name ends in ".tmp" too but has no ".tml" before it, so a cleanup that went by the last
    // ending alone would fail here.
    ASSERT_TRUE(WriteBytes(home.DictFolder() + "notes.tmp", "not ours"));

    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    ASSERT_NE(theData, nullptr);
    for (const wxString& path : stale)
        EXPECT_FALSE(wxFileExists(path)) << path;
    EXPECT_TRUE(wxFileExists(home.DictFolder() + "notes.tmp"));
    app.GetTopWindow()->Close();
    app.ProcessIdle();
    EXPECT_EQ(app.OnExit(), 0);
    log.CheckNoUnexpectedErrors();
}
