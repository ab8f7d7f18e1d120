/*
 * Checks how the settings are read from and written to a zip file, what happens when that file is
 * damaged, unreadable or too big, and which course is opened when the settings name none that
 * exists. A test usually puts a file in place, loads it, looks at the values and the messages
 * shown, then saves and compares the file's text. Values stay in the data object between a load
 * and the next save, so the order of calls decides what is written. Cases that must not see the
 * values of the one before call Restart first.
 */
#include "data/CourseFiles.h"
#include "data/CourseRecords.h"
#include "data/SettingsFileReader.h"
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"
#include "tests/support/NoFileOverride.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The lines stand in the order a save writes them, by letter and then by name, because the round
// trip compares the whole text.
const std::string ExampleSettings = "d file=spanish\n"
                                    "f learn_size=24\n"
                                    "l language=5\n"
                                    "o autosave=10\n"
                                    "w height=640\n"
                                    "w left=120\n"
                                    "w top=80\n"
                                    "w width=800\n";

class SettingsFile : public DataTest
{
protected:
    wxString Path() { return home.AppFolder() + "settings"; }
    // A failed ASSERT in here ends only this helper, not the test that called it.
    void PutSettings(const std::string& content) { ASSERT_TRUE(WriteBytes(Path(), MakeZip(content, "settings.ini"))); }
    std::string Saved() { return ReadZip(Path()).bytes; }
};

WindowPlacement Placement(int left, int top, int width, int height, bool maximized)
{
    WindowPlacement p;
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
    p.maximized = maximized;
    return p;
}

} // namespace

TEST_F(SettingsFile, ExampleRoundTrips)
{
    PutSettings(ExampleSettings);
    data->LoadSettings();
    EXPECT_EQ(data->GetSetting('d', "file"), "spanish");
    EXPECT_EQ(data->GetIntSetting('f', "learn_size"), 24);
    EXPECT_EQ(data->GetIntSetting('o', "autosave"), 10);
    EXPECT_EQ(data->GetIntSetting('w', "left"), 120);

    // The same placement as in the file, given as left, top, width, height; any other value would
    // change the "w" lines.
    ASSERT_TRUE(data->SaveSettings(Placement(120, 80, 800, 640, false)));
    const ZipContent saved = ReadZip(Path());
    EXPECT_EQ(saved.bytes, ExampleSettings);
    EXPECT_EQ(saved.name, "settings.ini");
    EXPECT_EQ(saved.entryCount, 1);
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(wxFileExists(Path() + ".tmp"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SettingsFile, FirstStartWritesOnlyWhatDiffers)
{
    data->LoadSettings(); // no file: defaults stay
    EXPECT_EQ(data->GetSetting('d', "file"), "default");
    // These are the default position and size, so no line is written. In the second save only top
    // and height differ, and only they get a line.
    ASSERT_TRUE(data->SaveSettings(Placement(-1, -1, 600, 600, false)));
    EXPECT_EQ(Saved(), "");
    ASSERT_TRUE(data->SaveSettings(Placement(-1, 5, 600, 700, false)));
    EXPECT_EQ(Saved(), "w height=700\nw top=5\n");
}

TEST_F(SettingsFile, MaximizedKeepsTheLastPlacement)
{
    ASSERT_TRUE(data->SaveSettings(Placement(10, 20, 800, 500, false)));
    // The size of the maximized window is dropped: only "maximized" is added and the four values
    // of the save before stay. Otherwise the normal size would be lost.
    ASSERT_TRUE(data->SaveSettings(Placement(0, 0, 1600, 1200, true)));
    EXPECT_EQ(Saved(), "w height=500\nw left=10\nw maximized=1\nw top=20\nw width=800\n");
    ASSERT_TRUE(data->SaveSettings(Placement(30, 40, 700, 600, false)));
    // Height is back at its default 600 and the window is no longer maximized, so both lines go.
    EXPECT_EQ(Saved(), "w left=30\nw top=40\nw width=700\n");
}

TEST_F(SettingsFile, ReaderRules)
{
    PutSettings("f learn_size=20\n"
                "i ignore=a=b\n"
                "o hint\n"
                "\n"
                "f card_size=99\n"      // text of the empty line: ignored
                "t total=999\n"         // course key: a settings file cannot set it
                "l student=Ann\n"       // course key
                "q unknown=1\n"         // unknown: kept for the run, never written
                "\xff\xfe=bad\n"        // undecodable: ignored
                "z format=2");          // no final line feed: lost
    data->LoadSettings();
    EXPECT_EQ(data->GetIntSetting('f', "learn_size"), 20);
    // The line is split at its first "=", the second belongs to the value.
    EXPECT_EQ(data->GetSetting('i', "ignore"), "a=b");
    EXPECT_EQ(data->GetIntSetting('o', "hint"), 1);
    EXPECT_EQ(data->GetIntSetting('f', "card_size"), 36);
    EXPECT_EQ(data->GetIntSetting('t', "total"), 0);
    EXPECT_EQ(data->GetSetting('l', "student"), "");
    EXPECT_EQ(data->GetSetting('q', "unknown"), "1");
    EXPECT_EQ(data->GetIntSetting('z', "format"), 0);

    data->SetSetting('f', "learn_size", "18", true); // back to its default: its line goes
    ASSERT_TRUE(data->SaveSettings(Placement(-1, -1, 600, 600, false)));
    EXPECT_EQ(Saved(), "i ignore=a=b\n");
    // The cut last line makes the file one not read to its end.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Settings file could not be read to its end, a copy is kept (" + Path() + ".bak)");
}

TEST_F(SettingsFile, DamagedFileIsReadAsFarAsItGoesAndKept)
{
    // The text is stored uncompressed, so "30" can be found in the zip's bytes. Changing it to
    // "40" leaves the checksum of the old text, and the damage shows only when the whole text has
    // been read.
    std::string stored = MakeZip("d file=spanish\nf learn_size=30\n", "settings.ini", true);
    stored[stored.find("30")] = '4';
    const std::vector<std::string> damaged = {"no archive", MakeEmptyZip(), stored};
    // Each load meets a new damaged file while the copies of the earlier ones still exist, so the
    // copies must get different names. The order of the list is the order of the names checked
    // below.
    for (const std::string& file : damaged) {
        ASSERT_TRUE(WriteBytes(Path(), file));
        data->LoadSettings();
    }
    EXPECT_EQ(data->GetSetting('d', "file"), "spanish");
    const std::vector<wxString> backups = {Path() + ".bak", Path() + ".bak2", Path() + ".bak3"};
    ASSERT_EQ(ui.messages.size(), backups.size());
    for (size_t i = 0; i < backups.size(); ++i) {
        EXPECT_EQ(ui.messages[i].text, "Settings file could not be read to its end, a copy is kept (" + backups[i] + ")");
        EXPECT_EQ(ui.messages[i].caption, "Warning");
        EXPECT_TRUE(ui.messages[i].Is(MessageIcon::Warning));
        EXPECT_EQ(ReadBytes(backups[i]), damaged[i]);
    }
    // The close writes the settings and says nothing more.
    ASSERT_TRUE(data->SaveSettings(Placement(-1, -1, 600, 600, false)));
    // The 40 comes from the changed byte: what was read before the checksum failed is used.
    EXPECT_EQ(Saved(), "d file=spanish\nf learn_size=40\n");
    EXPECT_EQ(ui.messages.size(), backups.size());
    // The save replaces the settings file but leaves the copies alone.
    EXPECT_EQ(ReadBytes(backups[2]), stored);
}

TEST_F(SettingsFile, CopyThatCannotBeMadeIsMadeBeforeTheFileIsReplaced)
{
    // A zip entry starts with 30 fixed bytes and then its name. The 12 letters of "settings.ini"
    // end at byte 42, so a cut at 35 falls inside the name and no text is left to read.
    const std::string cut = MakeZip("d file=spanish\n", "settings.ini").substr(0, 35);
    ASSERT_TRUE(WriteBytes(Path(), cut));
    // A folder of that name keeps a file from being written there, so the copy fails.
    ASSERT_TRUE(wxMkdir(Path() + ".bak.tmp")); // the copy's temporary file
    data->LoadSettings();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not save file (" + Path() + ".bak)");
    // Without a copy the save must refuse, since writing would destroy the only bytes there are.
    EXPECT_FALSE(data->SaveSettings(Placement(-1, -1, 600, 600, false)));
    EXPECT_EQ(ReadBytes(Path()), cut);

    ASSERT_TRUE(wxRmdir(Path() + ".bak.tmp"));
    // The save tries the copy again, and this time it succeeds before the file is replaced.
    ASSERT_TRUE(data->SaveSettings(Placement(-1, -1, 600, 600, false)));
    EXPECT_EQ(ReadBytes(Path() + ".bak"), cut);
    EXPECT_EQ(ui.messages.back().text, "Settings file could not be read to its end, a copy is kept (" + Path() + ".bak)");
}

TEST_F(SettingsFile, UnreadableFileIsMovedAsideAndReplaced)
{
    // Another user's private settings: nothing can be read, so the file is moved aside whole.
    PutSettings("d file=spanish\n");
    // Read now, because after the chmod the bytes are out of reach.
    const std::string stored = ReadBytes(Path());
    ASSERT_EQ(chmod(Path().fn_str(), 0), 0);
    {
        // Root may read a file even with mode 0, so the load runs under this guard. The block ends
        // it before the checks.
        NoFileOverride asAnyUser;
        data->LoadSettings();
    }
    EXPECT_EQ(data->GetSetting('d', "file"), "default");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Settings file could not be read to its end, a copy is kept (" + Path() + ".bak)");
    EXPECT_EQ(ui.messages[0].caption, "Warning");
    EXPECT_FALSE(wxFileExists(Path()));
    // Moving a file keeps its mode, so the copy still has mode 0 and must be made readable before
    // its bytes can be compared.
    ASSERT_EQ(chmod((Path() + ".bak").fn_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(Path() + ".bak"), stored);

    ASSERT_TRUE(data->SaveSettings(Placement(-1, -1, 600, 600, false)));
    EXPECT_TRUE(wxFileExists(Path()));
    // The warning of the load stays the only message; the save finds no old file in its way.
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(SettingsFile, HomeFolderThatCannotBeMadeUsesTheCurrentFolder)
{
    // The home folder is a file: the settings go to the current folder.
    ASSERT_TRUE(wxFileName::Rmdir(home.AppFolder(), wxPATH_RMDIR_RECURSIVE));
    // The folder's path ends in a slash. Without it the same path names a plain file, and no
    // folder can be made there.
    ASSERT_TRUE(WriteBytes(home.AppFolder().BeforeLast('/'), "x"));
    ui.messages.clear();
    const wxString here = wxGetCwd();
    // The working directory belongs to the whole process, so it is put back below. The results are
    // kept in variables until then, and no ASSERT stands in between that could leave the test
    // early.
    ASSERT_TRUE(wxSetWorkingDirectory(home.Path()));
    data->SetSetting('d', "file", "spanish", true);
    const bool saved = data->SaveSettings(Placement(-1, -1, 600, 600, false));
    const std::string written = ReadZip(home.Path() + "/settings").bytes;
    // Every file asks for the folder again; the learner hears of it once.
    data->LoadSettings();
    data->LoadCourse();
    EXPECT_TRUE(data->SaveSettings(Placement(-1, -1, 600, 600, false)));
    wxSetWorkingDirectory(here);
    EXPECT_TRUE(saved);
    EXPECT_EQ(written, "d file=spanish\n");
    EXPECT_EQ(ReadBytes(home.AppFolder().BeforeLast('/')), "x");
    // Two saves and two loads have asked for the folder by now, with one message in all.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not create home directory (" + home.AppFolder() + ")");
}

TEST_F(SettingsFile, LinesAndTextPastTheBoundAreNotRead)
{
    // The program has about forty settings; a bigger file is damage, and what
    // lies past the bound keeps its default instead of stalling the start.
    const std::string first = "f learn_size=20\n";
    const std::string last = "f card_size=30\n";
    const size_t maxLines = SettingsFileReader::MaxLines;
    const size_t maxBytes = SettingsFileReader::MaxBytes;
    // The first line has 16 bytes and the last 15, so the block gets the bound less 31.
    const size_t longLine = maxBytes - first.size() - last.size(); // "q k=...\n" filling the bound
    struct Case
    {
        const char* what;
        std::string block; // repeated between the first and the last line
        size_t count;
        int lastValue;     // 'f' "card_size" as read
    };
    // The first and the last line count too, so maxLines - 2 repeats fill the line bound exactly.
    // In the long line "q k=" and the line feed take 5 bytes, so longLine - 5 letters fill the
    // byte bound. One letter more pushes the final line feed past it, and "card_size" stays at its
    // default 36.
    const std::vector<Case> cases = {
        {"last line is the bound's last", "q k=v\n", maxLines - 2, 30},
        {"last line is one past the bound", "q k=v\n", maxLines - 1, 36},
        {"two million lines", "q k=v\n", 2000000, 36},
        {"text ends at the byte bound", "q k=" + std::string(longLine - 5, 'x') + "\n", 1, 30},
        {"text ends one byte past it", "q k=" + std::string(longLine - 4, 'x') + "\n", 1, 36},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteBytes(Path(), MakeZipOfRepeats(first, c.block, c.count, last))) << c.what;
        Restart();
        data->LoadSettings();
        EXPECT_EQ(data->GetIntSetting('f', "learn_size"), 20) << c.what;
        EXPECT_EQ(data->GetIntSetting('f', "card_size"), c.lastValue) << c.what;
        // What is not read is damage: the file is kept beside itself.
        EXPECT_EQ(wxFileExists(Path() + ".bak"), c.lastValue != 30) << c.what;
        // A copy left here would make the check of the next case meaningless.
        if (wxFileExists(Path() + ".bak"))
            wxRemoveFile(Path() + ".bak");
    }
}

namespace {

// Files of these names in the course folder (a name ending in "/" a folder),
// each written that many hours ago.
void PutCoursesWritten(const wxString& folder, const std::vector<std::pair<wxString, int>>& hoursAgo)
{
    // Some tests call this more than once, so the folder may already be there.
    ASSERT_TRUE(wxDirExists(folder) || wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL));
    for (const auto& [file, hours] : hoursAgo) {
        const wxString path = folder + file;
        if (file.EndsWith("/"))
            ASSERT_TRUE(wxMkdir(path));
        else
            ASSERT_TRUE(WriteBytes(path, MakeZip("O\n")));
        // The times are set rather than left to the writing, since files written in quick
        // succession might not differ. The clock is read anew for each file, so equal hours still
        // do not give exactly equal times.
        const auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours);
        std::filesystem::last_write_time(std::string(path.fn_str()), time);
    }
}

} // namespace

TEST_F(SettingsFile, TheCourseSavedLastIsFoundByItsFileTime)
{
    const CourseRecords records;
    CourseFiles files(*data, records);
    EXPECT_EQ(files.LastSavedCourse(), ""); // no course folder
    EXPECT_FALSE(wxDirExists(home.DictFolder())); // nor is it made
    // Copies, temporary files, folders and other files are no courses.
    PutCoursesWritten(home.DictFolder(), {{"old.tml", 30}, {"W\xc3\xb6rter b.tml", 2}, {"mid.tml", 10},
                                          {"new.tml.bak", 0}, {"new.tml.tmp", 0}, {"new.tml/", 0},
                                          {"new.txt", 0}, {"new.TML", 0}});
    // Written 2 hours ago, it wins over "mid" with 10 and "old" with 30. The newer names are
    // passed over, "new.TML" too: the ending must be in small letters.
    EXPECT_EQ(files.LastSavedCourse(), wxString::FromUTF8("W\xc3\xb6rter b"));
    // Of two written at the same moment, the first by name.
    PutCoursesWritten(home.DictFolder(), {{"zz.tml", 1}, {"mm.tml", 1}});
    const std::string zz = std::string((home.DictFolder() + "zz.tml").fn_str());
    // Copies the time exactly, so that only the names can decide. Both are newer than the course
    // found before.
    std::filesystem::last_write_time(std::string((home.DictFolder() + "mm.tml").fn_str()),
                                     std::filesystem::last_write_time(zz));
    EXPECT_EQ(files.LastSavedCourse(), "mm");
    // A save makes a course the last again.
    data->SetSetting('d', "file", "old", true);
    data->LoadCourse();
    // The file of "old" had the earliest time of all courses; writing it now makes it the newest.
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(files.LastSavedCourse(), "old");
    EXPECT_TRUE(ui.messages.empty());
}

// When the settings name no course that has a file, the course saved last is
// opened; a damaged file's warning says which.
TEST_F(SettingsFile, SettingsThatNameNoCourseOpenTheCourseSavedLast)
{
    const wxString last = wxString::FromUTF8("W\xc3\xb6rter");
    PutCoursesWritten(home.DictFolder(), {{"alt.tml", 5}, {last + ".tml", 1}, {"older.tml", 9}});
    // As in the test of damaged files, the names can still be read here and only the checksum
    // fails. One file names a course that exists, the other one that does not.
    std::string flipped = MakeZip("d file=missing\nf learn_size=30\n", "settings.ini", true);
    flipped[flipped.find("30")] = '4';
    std::string flippedNamed = MakeZip("d file=alt\nf learn_size=30\n", "settings.ini", true);
    flippedNamed[flippedNamed.find("30")] = '4';
    const std::string kept = "Settings file could not be read to its end, a copy is kept (" +
                             Path().utf8_string() + ".bak)";
    // The second line appears only when the file is damaged and a course other than the one it
    // names is opened.
    const std::string opened = kept + "\nThe course saved last is opened: " + last.utf8_string();
    struct Case
    {
        const char* what;
        bool present;
        std::string file;
        wxString course;
        std::string warning; // empty: none
    };
    // Damage decides whether there is a warning, and the course file decides which course is
    // opened. A settings file of no bytes counts as damaged, while a missing one is no reason for
    // a message.
    const std::vector<Case> cases = {
        {"garbage", true, "no archive", last, opened},
        {"empty file", true, "", last, opened},
        {"cut to 35 bytes", true, MakeZip("d file=alt\nw left=3\n", "settings.ini").substr(0, 35), last, opened},
        {"damaged, naming a course without a file", true, flipped, last, opened},
        {"damaged, naming a course with a file", true, flippedNamed, "alt", kept},
        {"whole, naming a course without a file", true, MakeZip("d file=missing\n", "settings.ini"), last, ""},
        {"whole, naming a course with a file", true, MakeZip("d file=alt\n", "settings.ini"), "alt", ""},
        {"whole, naming the default without a file", true, MakeZip("w left=3\n", "settings.ini"), last, ""},
        {"no settings file", false, "", last, ""},
    };
    for (const Case& c : cases) {
        // The case before has saved settings and may have left a copy; with a ".bak" in place the
        // next copy would get another name. remove does nothing if the file is not there.
        std::filesystem::remove(std::string(Path().fn_str()));
        std::filesystem::remove(std::string((Path() + ".bak").fn_str()));
        if (c.present) {
            ASSERT_TRUE(WriteBytes(Path(), c.file)) << c.what;
        }
        Restart();
        ui.messages.clear();
        data->LoadSettings();
        EXPECT_EQ(data->GetSetting('d', "file"), c.course) << c.what;
        // Cases without a warning end here; the steps below look at the copy, which only damaged
        // files leave.
        if (c.warning.empty()) {
            EXPECT_TRUE(ui.messages.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u) << c.what;
        EXPECT_EQ(ui.messages[0].text, wxString::FromUTF8(c.warning)) << c.what;
        EXPECT_EQ(ui.messages[0].caption, "Warning") << c.what;
        EXPECT_EQ(ReadBytes(Path() + ".bak"), c.file) << c.what;
        // The course is read, and the settings written at the close name it.
        data->LoadCourse();
        EXPECT_EQ(data->CourseName(), c.course) << c.what;
        ASSERT_TRUE(data->SaveSettings(Placement(-1, -1, 600, 600, false))) << c.what;
        // Starts over so that the name must come from the file just saved and not from memory.
        Restart();
        data->LoadSettings();
        EXPECT_EQ(data->GetSetting('d', "file"), c.course) << c.what;
    }
    // Naming the default course in some cases must not have created its file.
    EXPECT_FALSE(wxFileExists(home.DictFolder() + "default.tml"));

    // Only a folder without courses leaves the default.
    std::filesystem::remove_all(std::string(home.DictFolder().fn_str()));
    // An empty folder: there is no course to fall back on, so the warning comes without its second
    // line.
    wxMkdir(home.DictFolder());
    ASSERT_TRUE(WriteBytes(Path(), "no archive"));
    std::filesystem::remove(std::string((Path() + ".bak").fn_str()));
    Restart();
    ui.messages.clear();
    data->LoadSettings();
    EXPECT_EQ(data->GetSetting('d', "file"), "default");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, wxString::FromUTF8(kept));
}
