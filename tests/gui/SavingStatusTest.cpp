// What the status bar says during an autosave, as the autosave timer runs it
// in the program's main loop, and what the learner types meanwhile.
#include "app/WxUserInterface.h"
#include "data/AtomicFileWriter.h"
#include "data/CDataEventHandler.h"
#include "data/engine/LineWriter.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/StringOutput.h"

#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/utils.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace SimulatedInput;

namespace {

// The program's own status bar and busy cursor, with what the bar said each
// time the work status changed, and whether the cursor was busy as it showed
// the work.
class StatusReadingUserInterface : public WxUserInterface
{
public:
    void ShowWorkStatus(const wxString& text) override
    {
        WxUserInterface::ShowWorkStatus(text);
        wxFrame* frame = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
        const wxString shown = frame && frame->GetStatusBar() ? frame->GetStatusBar()->GetStatusText(0) : "(none)";
        seen.push_back(shown);
        if (!text.empty())
            busyWhileShown = wxIsBusy();
    }
    std::vector<wxString> seen;
    bool busyWhileShown = false;
};

// A clock that moves on by step at every reading: a save as long as it likes.
struct SteppingClock : TimeSource
{
    int64_t NowMilliseconds() override { return now += step; }
    int64_t now = 1000000;
    int64_t step = 0;
};

// The content of the first entry of the archive at path.
std::string FirstEntry(const wxString& path)
{
    wxFFileInputStream file(path, "rb");
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    std::string bytes;
    char block[1 << 16];
    while (entry && zip.Read(block, sizeof block).LastRead() > 0)
        bytes.append(block, zip.LastRead());
    return bytes;
}

} // namespace

class SavingStatusTest : public MainFrameFixture
{
protected:
    void TearDown() override
    {
        SetAutosaveMinute(60000);
        MainFrameFixture::TearDown();
    }
};

TEST_F(SavingStatusTest, AnAutosaveOfOverHalfASecondSaysSavingUntilItEnds)
{
    const wxString saving = wxString::FromUTF8("Saving…");
    theData->AddWord("word");
    Build();
    ShowWindow();
    frame->GetStatusBar()->SetStatusText("before", 0);
    theData->SetSetting('o', "autosave", "1", true);
    SetAutosaveMinute(200); // a tick every fifth of a second

    const struct
    {
        const char* what;
        int64_t step;
        std::vector<wxString> seen;
    } cases[] = {
        {"quick", 0, {}},
        {"slow", 1000, {saving, "before"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StatusReadingUserInterface programUi;
        SteppingClock slow;
        slow.step = c.step;
        SetUserInterface(&programUi);
        SetTimeSource(&slow);
        // The file comes back whole at the save's end, by its rename.
        const wxString file = CourseFile(theData->CourseName());
        if (wxFileExists(file))
            wxRemoveFile(file);
        theData->ApplyAutosave();
        const bool saved = WaitUntil([&] { return wxFileExists(file); }, 5000);
        theData->SetSetting('o', "autosave", "0", true);
        theData->ApplyAutosave();
        Settle(100);
        SetTimeSource(&clock);
        SetUserInterface(&ui);
        theData->SetSetting('o', "autosave", "1", true);

        EXPECT_TRUE(saved);
        EXPECT_EQ(programUi.seen, c.seen);
        // The window goes on taking input: no busy cursor.
        EXPECT_FALSE(programUi.busyWhileShown);
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "before");
        EXPECT_FALSE(wxIsBusy());
    }
}

// Keys typed while an autosave writes a big course all arrive, in order, at
// once; the file is the course as it stood when the save began.
TEST_F(SavingStatusTest, KeysTypedDuringAnAutosaveAllArrive)
{
    // Long translations of letters at random make a save of over a second.
    constexpr int Words = 40000;
    constexpr size_t Length = 5000;
    std::string letters(Words * Length, 'a');
    uint64_t state = 7;
    for (char& c : letters) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        c = static_cast<char>('a' + (state >> 59) % 26);
    }
    for (int i = 0; i < Words; ++i) {
        int id = -1;
        char word[16];
        std::snprintf(word, sizeof word, "word%06d", i);
        ASSERT_TRUE(theData->AddWord(word, id));
        ASSERT_TRUE(theData->AddNative(id, letters.substr(i * Length, Length)));
    }
    Build();
    ShowWindow();
    ASSERT_TRUE(TabClick::Click(Notebook(), 3));
    TabClick::Settle(100);
    auto* counter = dynamic_cast<wxStaticText*>(Notebook()->GetPage(3)->FindWindow("ID_STATICTEXT1"));
    ASSERT_NE(counter, nullptr);
    const wxString total = wxString::Format(" / %d", Words);
    ASSERT_EQ(counter->GetLabel(), "Word 1" + total);

    // What a save at this moment writes.
    theData->StoreTotalTime();
    StringOutput lines;
    {
        LineWriter writer(lines);
        theData->WriteCourseLines(writer);
        ASSERT_TRUE(writer.Finish());
    }
    const std::string& expected = lines.bytes;

    const wxString file = CourseFile(theData->CourseName());
    const wxString temporary = AtomicFileWriter::TemporaryPath(file);
    theData->SetSetting('o', "autosave", "1", true);
    SetAutosaveMinute(100);
    theData->ApplyAutosave();
    ASSERT_TRUE(WaitUntil([&] { return wxFileExists(temporary); }, 5000));
    theData->SetSetting('o', "autosave", "0", true);
    theData->ApplyAutosave();

    wxUIActionSimulator simulator;
    for (int press = 0; press < 4; ++press)
        simulator.Char('n', wxMOD_ALT);
    EXPECT_TRUE(WaitUntil([&] { return counter->GetLabel() == "Word 5" + total; }, 2000));
    EXPECT_TRUE(wxFileExists(temporary)) << "the keys came in after the save";
    EXPECT_TRUE(WaitUntil([&] { return !wxFileExists(temporary); }, 60000));
    EXPECT_EQ(counter->GetLabel(), "Word 5" + total);
    EXPECT_TRUE(FirstEntry(file) == expected);
    EXPECT_TRUE(ui.messages.empty());
}
