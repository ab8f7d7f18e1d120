/*
 * Runs sound playback against small shell scripts that stand in for the real players and leave
 * their evidence on disk. The fixture points PATH at a scratch folder, each test fills it with
 * scripts under the names the look-up knows, plays a file, then reads what the script wrote.
 * Players run beside the test, so results are polled for. PATH and the working directory belong to
 * the whole process, so changes to them are undone for later tests.
 */
#include "platform/SoundPlayer.h"
#include "app/WxUserInterface.h"
#include "data/CData.h"
#include "tests/support/TempHome.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A search path holding fake players that write the argument they were given
// into a file named after themselves.
class SoundPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bin = home.Path() + "/bin";
        wxFileName::Mkdir(bin, 0755, wxPATH_MKDIR_FULL);
        hadPath = wxGetEnv("PATH", &oldPath);
        // Replaces the whole path, so a player installed on the machine can't be found. The
        // scripts therefore use only shell built-ins and absolute program paths.
        wxSetEnv("PATH", home.Path() + "/nothing-here:" + bin);
        sound = home.Path() + "/it's a \"word\"; $(touch pwned) `x`.wav";
        WriteBytes(sound, "RIFF");
    }
    void TearDown() override
    {
        if (hadPath)
            wxSetEnv("PATH", oldPath);
    }

    void AddPlayer(const wxString& name)
    {
        const wxString path = bin + "/" + name;
        // $0 is the path the script was started by, so bin/aplay writes bin/aplay.out: the
        // argument count, a bar, then the first argument. A path split at its spaces would give a
        // count above 1.
        WriteBytes(path, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.out\"\n");
        chmod(path.fn_str(), 0755);
    }
    // What the player wrote, waiting for it a few seconds at most.
    static std::string Output(const wxString& player)
    {
        const wxString out = player + ".out";
        for (int i = 0; i < 250 && !wxFileExists(out); ++i)
            wxMilliSleep(20);
        // The shell creates the file before printf fills it, so seeing it exist isn't enough.
        wxMilliSleep(20);
        return ReadBytes(out);
    }

    TempHome home;
    wxString bin;
    wxString oldPath;
    bool hadPath = false;
    wxString sound;
};

} // namespace

TEST_F(SoundPlayerTest, TheFirstPlayerFoundGetsThePathAsOneArgument)
{
    EXPECT_EQ(SoundPlayer::FindPlayer(), "");
    EXPECT_FALSE(SoundPlayer().Play(sound));

    // Players are added from least to most preferred, so each look-up must pass over one that
    // would also do, and must search afresh.
    AddPlayer("aplay");
    AddPlayer("paplay");
    EXPECT_EQ(SoundPlayer::FindPlayer(), bin + "/paplay");
    AddPlayer("pw-play");
    EXPECT_EQ(SoundPlayer::FindPlayer(), bin + "/pw-play");

    ASSERT_TRUE(SoundPlayer().Play(sound));
    EXPECT_EQ(Output(bin + "/pw-play"), "1|" + std::string(sound.utf8_str()));
    EXPECT_FALSE(wxFileExists(bin + "/paplay.out"));
    EXPECT_FALSE(wxFileExists("pwned")) << "no shell saw the path";
}

TEST_F(SoundPlayerTest, NothingStartsForAFileThatCannotBeRead)
{
    AddPlayer("aplay");
    EXPECT_FALSE(SoundPlayer().Play(home.Path() + "/missing.wav"));
    EXPECT_FALSE(SoundPlayer().Play(home.Path()));
    EXPECT_FALSE(SoundPlayer().Play(""));
    chmod(sound.fn_str(), 0);
    if (geteuid() != 0) { // root reads every file
        EXPECT_FALSE(SoundPlayer().Play(sound));
    }
    // Gives a wrongly started player time to leave its output before its absence is checked.
    wxMilliSleep(100);
    EXPECT_FALSE(wxFileExists(bin + "/aplay.out"));
}

TEST_F(SoundPlayerTest, ANewSoundStopsTheOneStillPlaying)
{
    // A player that runs until it is stopped and says so beside its file.
    const wxString path = bin + "/pw-play";
    // The trap is set before "started" is written, so a stop sent after that mark is caught. A
    // shell delays traps while a foreground command runs; wait is interrupted at once.
    WriteBytes(path, "#!/bin/sh\ntrap 'echo stopped > \"$1.stopped\"; exit 0' TERM\n"
                     "echo started > \"$1.started\"\n/bin/sleep 3 & wait\n");
    chmod(path.fn_str(), 0755);
    const wxString first = home.Path() + "/first.wav";
    const wxString second = home.Path() + "/second.wav";
    WriteBytes(first, "RIFF");
    WriteBytes(second, "RIFF");
    auto waitFor = [](const wxString& file) {
        for (int i = 0; i < 250 && !wxFileExists(file); ++i)
            wxMilliSleep(20);
        return wxFileExists(file);
    };

    ASSERT_TRUE(SoundPlayer().Play(first));
    ASSERT_TRUE(waitFor(first + ".started"));
    ASSERT_TRUE(SoundPlayer().Play(second));
    EXPECT_TRUE(waitFor(first + ".stopped"));
    ASSERT_TRUE(waitFor(second + ".started"));
    EXPECT_FALSE(wxFileExists(second + ".stopped"));
    SoundPlayer::StopPlaying();
    EXPECT_TRUE(waitFor(second + ".stopped"));
}

// A course file sets the sound folder; one named like an option still reaches
// the player as a file, through the word's look-up too.
TEST_F(SoundPlayerTest, ARelativeFolderReachesThePlayerAsAnAbsolutePath)
{
    AddPlayer("aplay");
    const wxString oldCwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(home.Path()));
    ASSERT_TRUE(wxFileName::Mkdir("-snd/h", 0755, wxPATH_MKDIR_FULL));
    WriteBytes("-snd/h/hello.wav", "RIFF");
    const std::string expected = "1|" + std::string((home.Path() + "/-snd/h/hello.wav").utf8_str());

    ASSERT_TRUE(SoundPlayer().Play("-snd/h/hello.wav"));
    EXPECT_EQ(Output(bin + "/aplay"), expected);

    // Otherwise Output would return the first run's file at once, whether or not PlayWord started
    // anything.
    wxRemoveFile(bin + "/aplay.out");
    WxUserInterface ui;
    SetUserInterface(&ui);
    {
        CData course;
        int id = -1;
        ASSERT_TRUE(course.AddWord("hello", id));
        course.SetIntSetting('s', "enabled", 1, false);
        course.SetSetting('s', "path", "-snd", false);
        course.SetIntSetting('s', "file_layout", 0, false);
        course.PlayWord(id);
        EXPECT_EQ(Output(bin + "/aplay"), expected);
    }
    SetUserInterface(nullptr);
    wxSetWorkingDirectory(oldCwd);
}
