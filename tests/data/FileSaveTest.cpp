/*
 * Saves courses and settings through streams, disks and folders that fail at chosen points, and
 * checks that the old file survives and what the user is told. The two stream classes stand
 * between ZipLineWriter and its target, while FileSizeLimit makes the file system itself refuse.
 * FileSave supplies a small saved course, a bulky one and a listing of the course folder, and its
 * tests compare bytes before and after. Later tests cover links and permission bits, and
 * BackgroundSave, whose result is settled in Wait or dropped by Cancel. Where a test reads a
 * course back, it calls Restart first, so that the words come from the file and not from memory.
 */
#include "data/AtomicFileWriter.h"
#include "data/BackgroundSave.h"
#include "data/TimeSource.h"
#include "data/ZipLineWriter.h"
#include "data/engine/LineWriter.h"
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"
#include "tests/support/FileSizeLimit.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stream.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes the first `room` bytes, then fails every write.
class FailingOutputStream : public wxOutputStream
{
public:
    explicit FailingOutputStream(size_t room) : m_room(room) {}

protected:
    // A write that does not fit is refused whole, and the room drops to 0 so that a smaller one
    // cannot slip in after it. With room 30, a write of 20 leaves 10, a write of 15 fails, and
    // then one of 5 fails too.
    size_t OnSysWrite(const void*, size_t size) override
    {
        if (size > m_room) {
            m_room = 0;
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        m_room -= size;
        return size;
    }

private:
    size_t m_room;
};

// Passes writes and seeks on to a file, as a file stream that can seek; the
// step numbered `failing` fails, and so does every one after it.
class FailingStep : public wxOutputStream
{
public:
    // Steps are counted from 1, so `failing` = 1 lets nothing through to the file.
    FailingStep(wxOutputStream& to, int failing) : m_to(to), m_failing(failing) {}

    bool IsSeekable() const override { return true; }
    int steps = 0;

protected:
    // A failing step leaves the file untouched; otherwise the count that the file really took is
    // handed back, so a short write below is not hidden.
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (Fails()) {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        m_to.Write(buffer, size);
        return m_to.LastWrite();
    }
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override
    {
        return Fails() ? wxInvalidOffset : m_to.SeekO(pos, mode);
    }
    // Asking for the position is not a step: it neither counts nor fails.
    wxFileOffset OnSysTell() const override { return m_to.TellO(); }

private:
    // Counts the call before comparing, so `steps` includes the failed ones. With `failing` = 3,
    // calls 1 and 2 pass, and 3, 4 and later fail.
    bool Fails() { return ++steps >= m_failing; }

    wxOutputStream& m_to;
    int m_failing;
};

class FileSave : public DataTest
{
protected:
    wxString CoursePath() { return home.DictFolder() + "default.tml"; }

    // A saved course of the words "a" and "b", returned as the file's bytes.
    std::string SaveSmallCourse()
    {
        data->AddWord("a");
        data->AddWord("b");
        EXPECT_TRUE(data->SaveCourse());
        return ReadBytes(CoursePath());
    }

    // The product wraps at 32 bits, which gives each word scattered hex digits: 1 becomes 9e3779b1
    // and 2 becomes 3c6ef362. Such text compresses poorly, so the archive grows with the count and
    // outgrows the small limits set by the tests.
    void AddManyWords(int count)
    {
        for (int i = 0; i < count; ++i) {
            int id;
            data->AddWord(ToUtf8(wxString::Format("word %d %x", i, i * 2654435761u)), id);
            data->AddNative(id, ToUtf8(wxString::Format("native %d", i * 7919)));
        }
    }

    // The names in the course folder, so that no temporary file goes unseen.
    std::vector<wxString> FolderNames()
    {
        std::vector<wxString> names;
        wxDir dir(home.DictFolder());
        wxString name;
        for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.push_back(name);
        // A directory is read in no fixed order; sorting lets the tests compare with a plain list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The box of a failed save; reason is the system's, on a line of its own,
    // where a system call failed.
    void ExpectSaveError(const wxString& path, const wxString& reason = wxString())
    {
        // Without a box, back() would be undefined. The assertion leaves only this helper, and the
        // calling test goes on.
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().caption, "Error");
        EXPECT_TRUE(ui.messages.back().Is(MessageIcon::Error));
        EXPECT_EQ(ui.messages.back().text, "Can not save file (" + path + ")" + (reason.empty() ? "" : "\n" + reason));
    }
};

} // namespace

// The stream is used directly, without AtomicFileWriter, so the return value alone has to tell of
// the failure.
TEST_F(FileSave, StreamFailuresAreSeen)
{
    for (size_t room : {0, 1, 30, 100, 2000}) {
        FailingOutputStream out(room);
        const bool ok = ZipLineWriter::Write(out, "data.txt", [](LineWriter& lines) {
            for (int i = 0; i < 5000; ++i)
                lines.Line('F', "word " + std::to_string(i));
        });
        EXPECT_FALSE(ok) << room;
    }
}

TEST_F(FileSave, FailingWriterKeepsTheOldFileAndLeavesNoTemporary)
{
    const std::string old = SaveSmallCourse();
    for (size_t room : {0, 50, 5000}) {
        const bool ok = AtomicFileWriter::Write(CoursePath(), [&](wxOutputStream& file) {
            // The bytes reach the file until the stream between fails.
            struct Passing : FailingOutputStream
            {
                // The parameter hides the member of the same name; the initializer still sets the
                // member from it.
                Passing(wxOutputStream& to, size_t room) : FailingOutputStream(room), to(to) {}
                size_t OnSysWrite(const void* buffer, size_t size) override
                {
                    // `taken` is either the whole size or 0, so the file never receives part of a
                    // refused write.
                    const size_t taken = FailingOutputStream::OnSysWrite(buffer, size);
                    to.Write(buffer, taken);
                    return taken;
                }
                wxOutputStream& to;
            } out(file, room);
            // The error is recorded in `out`, not in `file`, so AtomicFileWriter learns of it only
            // from the value returned here.
            return ZipLineWriter::Write(out, "data.txt", [](LineWriter& lines) {
                for (int i = 0; i < 5000; ++i)
                    lines.Line('F', wxString::Format("word %d", i));
            });
        });
        EXPECT_FALSE(ok) << room;
        EXPECT_EQ(ReadBytes(CoursePath()), old) << room;
        EXPECT_EQ(FolderNames(), std::vector<wxString>{"default.tml"}) << room;
        // No system call failed here, so the box has no line with a reason.
        ExpectSaveError(CoursePath());
    }
}

TEST_F(FileSave, WriterFailingAtEachStepKeepsTheOldFile)
{
    // Every write and seek of the archive in turn: its header, each buffer,
    // the sizes written back, the directory and its end.
    const std::string old = SaveSmallCourse();
    const auto lines = [](LineWriter& out) {
        for (int i = 0; i < 3000; ++i)
            out.Line('F', wxString::Format("word %d %x", i, i * 2654435761u));
    };
    int steps = 0;
    // Has no end condition of its own: the failing step moves on by one until a save gets through.
    // If the archive took 25 steps, runs 1 to 25 would fail and run 26 succeed. Each failed run
    // leaves the old file in place for the next.
    for (int failing = 1;; ++failing) {
        ui.messages.clear();
        const bool ok = AtomicFileWriter::Write(CoursePath(), [&](wxOutputStream& file) {
            FailingStep step(file, failing);
            const bool written = ZipLineWriter::Write(step, "data.txt", lines, 0, 4096);
            // Copied out because `step` ends with this lambda, while the count is compared after
            // the write.
            steps = step.steps;
            return written;
        });
        if (ok) {
            EXPECT_GT(failing, 10); // several buffers were written
            // The first run to succeed is the one whose failing step lies just past the last real
            // one.
            EXPECT_EQ(steps, failing - 1);
            EXPECT_TRUE(ui.messages.empty());
            break;
        }
        EXPECT_EQ(ReadBytes(CoursePath()), old) << failing;
        EXPECT_EQ(FolderNames(), std::vector<wxString>{"default.tml"}) << failing;
        ExpectSaveError(CoursePath());
        // Stops the loop if saves never succeed.
        ASSERT_LT(failing, 1000);
    }
    Restart();
    data->LoadCourse();
    // Ids start at 1, so the line written for i = 2999 is word 3000. The text is built by the same
    // unsigned product as in the writer, or it would not match.
    EXPECT_EQ(data->FindWord(ToUtf8(wxString::Format("word %d %x", 2999, 2999 * 2654435761u))), 3000);
}

TEST_F(FileSave, SaveOfMoreThanHalfASecondSaysSoInTheStatusBar)
{
    // The clock moves on by `step` at every look.
    struct StepClock : TimeSource
    {
        int64_t now = 0;
        int64_t step = 0;
        // Moves the clock before answering, so two looks are always one step apart: 1000 ms is
        // well over the half second, and 0 makes time stand still.
        int64_t NowMilliseconds() override { return now += step; }
    } clock;
    const wxString saving = wxString::FromUTF8("Saving…");
    AddManyWords(20000); // more than one block of lines
    struct Case
    {
        const char* what;
        int64_t step;
        bool fullDisk;
        std::vector<wxString> shown;
    };
    // A slow save reports twice, once to show the text and once to end it, and must do so when it
    // fails as well.
    const Case cases[] = {
        {"quick", 0, false, {}},
        {"slow", 1000, false, {saving, ""}},
        {"slow and failing", 1000, true, {saving, ""}},
    };
    for (const Case& c : cases) {
        ui.workStatus.clear();
        ui.messages.clear();
        ui.busyCalls = 0;
        clock.step = c.step;
        SetTimeSource(&clock);
        bool saved;
        {
            // Held by pointer so that only the full-disk case has a limit, which ends with this
            // block, before the results are checked.
            std::unique_ptr<FileSizeLimit> limit;
            if (c.fullDisk)
                limit = std::make_unique<FileSizeLimit>(4096);
            saved = data->SaveCourse();
        }
        // The clock is local to this test and must not stay installed after it. Nothing between
        // the two calls can leave the test early.
        SetTimeSource(nullptr);
        EXPECT_EQ(saved, !c.fullDisk) << c.what;
        EXPECT_EQ(ui.workStatus, c.shown) << c.what;
        EXPECT_EQ(ui.messages.size(), c.fullDisk ? 1u : 0u) << c.what;
        // The busy state is entered once for each save and left again, on failure too.
        EXPECT_EQ(ui.busyCalls, 1) << c.what;
        EXPECT_EQ(ui.busyDepth, 0) << c.what;
    }
}

TEST_F(FileSave, FullDiskKeepsTheOldCourse)
{
    const std::string old = SaveSmallCourse();
    // Enough poorly compressing words to push the archive past the limit of 4096 bytes.
    AddManyWords(3000);
    ui.messages.clear();
    bool saved;
    {
        FileSizeLimit limit(4096);
        saved = data->SaveCourse();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(CoursePath()), old);
    EXPECT_EQ(FolderNames(), std::vector<wxString>{"default.tml"});
    ExpectSaveError(CoursePath(), "File too large");
    EXPECT_EQ(ui.busyDepth, 0);

    // The course stayed in memory and is written at the next save.
    EXPECT_TRUE(data->SaveCourse());
    Restart();
    data->LoadCourse();
    // "b" was in the old file as the second word; the other word was added before the failed save,
    // so finding it shows that the failure lost nothing.
    EXPECT_EQ(data->FindWord("b"), 2);
    EXPECT_NE(data->FindWord(ToUtf8(wxString::Format("word %d %x", 2999, 2999 * 2654435761u))), -1);
}

TEST_F(FileSave, FullDiskKeepsTheOldSettings)
{
    data->SetSetting('d', "file", "spanish", true);
    ASSERT_TRUE(data->SaveSettings(WindowPlacement{}));
    const wxString path = home.AppFolder() + "settings";
    const std::string old = ReadBytes(path);
    wxString noise; // does not compress to less than the limit
    unsigned state = 1;
    for (int i = 0; i < 20000; ++i) {
        // A linear congruential generator that wraps at 32 bits. The low bits of such a generator
        // repeat soon, so the letter comes from bit 16 upwards: the first state is 1103527590,
        // shifted 16838, remainder 16, letter 'q'. Letters at random carry about 4.7 bits each, so
        // 20000 of them need over 11000 bytes, far above the limit of 1024.
        state = state * 1103515245u + 12345u;
        noise += wxUniChar('a' + (state >> 16) % 26);
    }
    data->SetSetting('i', "ignore", noise, true);
    bool saved;
    {
        FileSizeLimit limit(1024);
        saved = data->SaveSettings(WindowPlacement{});
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_FALSE(wxFileExists(path + ".tmp"));
    ExpectSaveError(path, "File too large");
}

TEST_F(FileSave, TemporaryPathTakenKeepsTheOldFile)
{
    const std::string old = SaveSmallCourse();
    // A directory under the temporary file's name cannot be opened for writing, so the save fails
    // before any byte is written. It has to be there still afterwards: the save may not clear away
    // what it did not make.
    ASSERT_TRUE(wxMkdir(CoursePath() + ".tmp"));
    data->AddWord("c");
    EXPECT_FALSE(data->SaveCourse());
    EXPECT_EQ(ReadBytes(CoursePath()), old);
    EXPECT_TRUE(wxDirExists(CoursePath() + ".tmp"));
    ExpectSaveError(CoursePath(), "Is a directory");
}

TEST_F(FileSave, CourseFolderThatIsAFileStopsTheSave)
{
    // DictFolder ends in a slash; without it the path names the folder itself, and a plain file
    // now takes that place.
    ASSERT_TRUE(WriteBytes(home.DictFolder().BeforeLast('/'), "not a folder"));
    data->AddWord("a");
    EXPECT_FALSE(data->SaveCourse());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not create dictionary directory");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_EQ(ReadBytes(home.DictFolder().BeforeLast('/')), "not a folder");
}

TEST_F(FileSave, SaveDuringASaveDoesNothing)
{
    // A box shown during a save runs an event loop, where an autosave tick
    // can arrive: the error of a failed write is such a box.
    struct TickingUi : FakeUserInterface
    {
        bool ShowBox(const wxString& text, const MessageOptions& options) override
        {
            const bool answer = FakeUserInterface::ShowBox(text, options);
            // Runs while the outer SaveCourse is still waiting for its box. Without the guard this
            // save would fail on the same directory, show a box of its own and so call itself
            // without end.
            innerResults.push_back(theData->SaveCourse());
            return answer;
        }
        std::vector<bool> innerResults;
    } ticking;
    const std::string old = SaveSmallCourse();
    data->AddWord("c");
    ASSERT_TRUE(wxMkdir(CoursePath() + ".tmp"));

    SetUserInterface(&ticking);
    const bool saved = data->SaveCourse();
    // Put back before the checks, since `ticking` is local and an assertion could leave the test.
    SetUserInterface(&ui);
    EXPECT_FALSE(saved);
    // One box only: the inner save was turned away silently.
    ASSERT_EQ(ticking.messages.size(), 1u);
    EXPECT_EQ(ticking.messages[0].caption, "Error");
    EXPECT_EQ(ticking.innerResults, std::vector<bool>{false});
    EXPECT_EQ(ReadBytes(CoursePath()), old);

    ASSERT_TRUE(wxRmdir(CoursePath() + ".tmp"));
    EXPECT_TRUE(data->SaveCourse()); // the guard is released
    EXPECT_EQ(ReadZip(CoursePath()).bytes, "O\nFa\nFb\nFc\n");
}

TEST_F(FileSave, LinksAndPermissionsStayAsTheLearnerSetThem)
{
    const wxString elsewhere = home.Path() + "/elsewhere";
    ASSERT_TRUE(wxMkdir(elsewhere));
    ASSERT_TRUE(wxMkdir(elsewhere + "/inner"));
    SaveSmallCourse();
    // symlink() fails on a name already taken, so the course file makes way for the links.
    ASSERT_TRUE(wxRemoveFile(CoursePath()));
    // lstat looks at the link itself, where stat, used for the mode below, follows it to the file.
    auto isLink = [](const wxString& path) {
        struct stat status;
        return lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
    };
    auto mode = [](const wxString& path) {
        struct stat status;
        // The mask drops the file type and keeps the permission bits; a missing file gives 0,
        // which matches none of the expected modes.
        return stat(path.fn_str(), &status) == 0 ? (status.st_mode & 07777) : 0u;
    };
    struct Case
    {
        const char* name;
        std::vector<std::pair<wxString, wxString>> links; // link, what it says
        wxString file;                                   // where the course ends up
    };
    // A relative link is resolved from the folder that holds it, not from the working directory:
    // "inner/real.tml" in hop.tml therefore leads to elsewhere/inner/real.tml.
    const std::vector<Case> cases = {
        {"absolute link", {{CoursePath(), elsewhere + "/real.tml"}}, elsewhere + "/real.tml"},
        {"relative link", {{CoursePath(), "../../elsewhere/inner/real.tml"}}, elsewhere + "/inner/real.tml"},
        {"link to a link", {{CoursePath(), elsewhere + "/hop.tml"}, {elsewhere + "/hop.tml", "inner/real.tml"}},
         elsewhere + "/inner/real.tml"},
    };
    for (const Case& c : cases) {
        for (const auto& link : c.links)
            ASSERT_EQ(symlink(link.second.fn_str(), link.first.fn_str()), 0) << c.name;
        // A link that leads nowhere yet: the save makes the file it names.
        ASSERT_TRUE(data->SaveCourse()) << c.name;
        ASSERT_TRUE(wxFileExists(c.file)) << c.name;
        // Narrowed between the two saves, so the second has to carry the bits over to the file it
        // puts in place.
        ASSERT_EQ(chmod(c.file.fn_str(), 0600), 0) << c.name;
        data->AddWord(c.name);
        ASSERT_TRUE(data->SaveCourse()) << c.name;
        for (const auto& link : c.links)
            EXPECT_TRUE(isLink(link.first)) << c.name;
        EXPECT_EQ(mode(c.file), 0600u) << c.name;
        EXPECT_NE(ReadZip(c.file).bytes.find(c.name), std::string::npos) << c.name;
        // A temporary could be left beside the real file or beside the link, so both folders are
        // looked at.
        EXPECT_FALSE(wxFileExists(c.file + ".tmp")) << c.name;
        EXPECT_EQ(FolderNames(), std::vector<wxString>{"default.tml"}) << c.name;
        // Removes the link and not its target, which goes separately; the next case needs these
        // names free.
        for (const auto& link : c.links)
            ASSERT_TRUE(wxRemoveFile(link.first));
        ASSERT_TRUE(wxRemoveFile(c.file));
    }
    EXPECT_TRUE(ui.messages.empty());

    // Without links: the bits of the old file carry over, whatever they are.
    for (int bits : {0600, 0640, 0604, 0755}) {
        // Makes sure that there is a file to change the mode of: the first time round, the cases
        // above have removed it.
        ASSERT_TRUE(data->SaveCourse());
        ASSERT_EQ(chmod(CoursePath().fn_str(), bits), 0);
        data->AddWord(ToUtf8(wxString::Format("w%o", bits)));
        ASSERT_TRUE(data->SaveCourse());
        EXPECT_EQ(mode(CoursePath()), static_cast<unsigned>(bits));
    }

    // A copy of a damaged private file is just as private.
    ASSERT_TRUE(WriteBytes(CoursePath(), MakeZip("O\nFa\nFb")));
    ASSERT_EQ(chmod(CoursePath().fn_str(), 0600), 0);
    data->LoadCourse();
    ASSERT_TRUE(wxFileExists(CoursePath() + ".bak"));
    EXPECT_EQ(mode(CoursePath() + ".bak"), 0600u);
}

// A child process writes the course as it stood when the save began, while
// the program goes on changing it; the file takes its place only once the
// child has ended well.
TEST_F(FileSave, ABackgroundSaveWritesTheCourseAsItStoodAtItsStart)
{
    AddManyWords(20000);
    ASSERT_TRUE(data->SaveCourse());
    const std::string atStart = ReadZip(CoursePath()).bytes;
    // Marker text in place of the course, so that an untouched file and a replaced one can be told
    // apart.
    ASSERT_TRUE(WriteBytes(CoursePath(), "the file before"));
    const auto content = [this](wxOutputStream& out) {
        return ZipLineWriter::Write(out, "data.txt", [this](LineWriter& lines) { data->WriteCourseLines(lines); });
    };
    int finished = 0;
    bool saved = false;
    // Declared after the variables that its callback holds by reference, so it is destroyed before
    // them.
    BackgroundSave save;
    ASSERT_TRUE(save.Start(CoursePath(), content, "Saving", [&](bool done) {
        ++finished;
        saved = done;
    }));
    EXPECT_TRUE(save.IsRunning());
    EXPECT_FALSE(save.Start(CoursePath(), content, "Saving", nullptr)); // one at a time
    data->AddWord("added after the start");
    data->SetSetting('l', "student", "changed", false);
    // The child may already have finished writing; the old bytes must stay until its end is dealt
    // with.
    EXPECT_EQ(ReadBytes(CoursePath()), "the file before");
    save.Wait();
    EXPECT_FALSE(save.IsRunning());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(saved);
    // Neither the word nor the setting changed after the start has reached the file.
    EXPECT_TRUE(ReadZip(CoursePath()).bytes == atStart);
    EXPECT_EQ(FolderNames(), std::vector<wxString>{"default.tml"});
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileSave, ABackgroundSaveThatFailsOrIsCancelledKeepsTheOldFile)
{
    const std::string old = SaveSmallCourse();
    const auto lines = [](LineWriter& out) {
        for (int i = 0; i < 20000; ++i)
            out.Line('F', wxString::Format("word %d %x", i, i * 2654435761u));
    };
    struct Case
    {
        const char* what;
        AtomicFileWriter::Content content;
        bool cancel;
        wxString reason; // empty: no box
    };
    // The content runs in the child, so the size limit binds only that process, and errno as the
    // content leaves it decides the reason shown. TooLarge is AtomicFileWriter's own value and
    // selects a text of its own instead of the system's.
    const std::vector<Case> cases = {
        {"a full disk",
         [&](wxOutputStream& out) {
             FileSizeLimit limit(4096);
             return ZipLineWriter::Write(out, "data.txt", lines);
         },
         false, wxSysErrorMsgStr(EFBIG)},
        {"too large",
         [](wxOutputStream&) {
             errno = AtomicFileWriter::TooLarge;
             return false;
         },
         false, "The course is too large to be saved (over 4 GiB)"},
        {"no system reason", [](wxOutputStream&) { return false; }, false, wxString()},
        {"cancelled", [&](wxOutputStream& out) { return ZipLineWriter::Write(out, "data.txt", lines); }, true,
         wxString()},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        int finished = 0;
        BackgroundSave save;
        ASSERT_TRUE(save.Start(CoursePath(), c.content, "Saving", [&](bool done) {
            ++finished;
            EXPECT_FALSE(done) << c.what;
        })) << c.what;
        if (c.cancel)
            save.Cancel();
        else
            save.Wait();
        // Cancelling drops the callback altogether, whereas a failed save calls it once with
        // false.
        EXPECT_EQ(finished, c.cancel ? 0 : 1) << c.what;
        EXPECT_EQ(ReadBytes(CoursePath()), old) << c.what;
        EXPECT_EQ(FolderNames(), std::vector<wxString>{"default.tml"}) << c.what;
        if (c.cancel) {
            EXPECT_TRUE(ui.messages.empty()) << c.what;
        } else {
            // An empty reason still brings a box when the save was not cancelled, just without the
            // second line.
            ASSERT_EQ(ui.messages.size(), 1u) << c.what;
            ExpectSaveError(CoursePath(), c.reason);
        }
    }
}
