/*
 * Exercises the handling of course files on disk through the data object the base fixture
 * supplies: when the dictionary folder appears, which files ListCourses reports and in what order,
 * how ImportCourse copies a file in, and what OpenUrl tells the user. Each test puts files in
 * place with WriteBytes, scripts the fake user interface in ui, calls data, and then checks the
 * disk, the setting "file" of section 'd' and the recorded messages and questions. SetUp does not
 * make the dictionary folder, so a test that writes into it calls MakeDict first.
 */
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

namespace {

class CourseFolder : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // Ends in a slash because the tests append file names to it directly.
        outside = home.Path() + "/outside/";
        wxMkdir(outside);
    }

    wxString Dict() { return home.DictFolder(); }

    void MakeDict()
    {
        // wxPATH_MKDIR_FULL creates missing parent folders too, so the helper works however much
        // of the path is there.
        if (!wxDirExists(Dict()))
            wxFileName::Mkdir(Dict(), 0755, wxPATH_MKDIR_FULL);
    }

    // Sorts by wxString's plain comparison, so expectations do not hang on the order ListCourses
    // uses: "Wörter" stands before "my course" because capitals have lower codes. The returned
    // index is dropped.
    std::vector<wxString> Courses()
    {
        wxArrayString names;
        data->ListCourses(names);
        std::vector<wxString> sorted(names.begin(), names.end());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    wxString outside;
};

} // namespace

TEST_F(CourseFolder, FoldersAreMadeOnDemand)
{
    EXPECT_TRUE(wxDirExists(home.AppFolder())); // while CData was built
    EXPECT_FALSE(wxDirExists(Dict()));
    // Loading is the step that creates the folder: it is absent just before and present just
    // after.
    data->LoadCourse();
    EXPECT_TRUE(wxDirExists(Dict()));
    EXPECT_EQ(data->GetDictFolder(), Dict());
}

TEST_F(CourseFolder, ListShowsCourseFilesOnly)
{
    wxArrayString names;
    // Listing without a dictionary folder is no error: the list stays empty and the index is -1.
    EXPECT_EQ(data->ListCourses(names), -1);
    EXPECT_TRUE(names.empty());

    MakeDict();
    // The suffix must be the last part of the name and in lower case, so "x.tml.tmp", "y.tml.bak"
    // and "z.TML" drop out.
    for (const wxString name : {L"my course.tml", L"Wörter.tml", L"x.tml.tmp", L"y.tml.bak", L"z.TML", L"notes",
                                L".dotted.tml", L".tml"})
        ASSERT_TRUE(WriteBytes(Dict() + name, "x"));
    // A folder with the right suffix is still not a course.
    wxMkdir(Dict() + "folder.tml");
    // A name beginning with a dot is a course like any other (an import can
    // make one); ".tml" alone names none.
    EXPECT_EQ(Courses(), (std::vector<wxString>{L".dotted", L"Wörter", L"my course"}));

    data->SetSetting('d', "file", L"Wörter", true);
    // ListCourses appends instead of clearing: one entry kept plus three courses makes four. The
    // returned index counts from the start of the whole array, so it is at least 1 here.
    names = wxArrayString(1, "kept");
    const int index = data->ListCourses(names);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "kept");
    ASSERT_GE(index, 1);
    EXPECT_EQ(names[index], L"Wörter");

    // A current course that has no file yet is not in the list, which gives -1.
    data->SetSetting('d', "file", "new and unsaved", true);
    names.clear();
    EXPECT_EQ(data->ListCourses(names), -1);
}

TEST_F(CourseFolder, ListIsSortedWithoutRegardToCase)
{
    MakeDict();
    // Case only breaks ties, so "Beta" comes directly before "beta", and the umlauts follow "z".
    // The loops below pick names by their index here. Holding both "Beta.tml" and "beta.tml" needs
    // a file system that tells case apart.
    const std::vector<wxString> sorted = {L"10",   L"Apfel", L"Beta",  L"beta", L"cizi",
                                          L"default", L"Mango", L"zebra", L"\u00c4hre", L"\u00e4hre"};
    // Made in an order unlike the sorted one, some after a first listing.
    for (const size_t i : {7u, 1u, 5u, 8u, 0u})
        ASSERT_TRUE(WriteBytes(Dict() + sorted[i] + ".tml", "x"));
    wxArrayString first;
    data->ListCourses(first);
    EXPECT_EQ(std::vector<wxString>(first.begin(), first.end()),
              (std::vector<wxString>{L"10", L"Apfel", L"default", L"zebra", L"\u00c4hre"}));
    // With the five indexes above, these cover all ten names once. A list remembered from the
    // first call would lack them.
    for (const size_t i : {3u, 6u, 9u, 2u, 4u})
        ASSERT_TRUE(WriteBytes(Dict() + sorted[i] + ".tml", "x"));

    for (const wxString current : {L"cizi", L"\u00e4hre", L"beta", L"unsaved"}) {
        SCOPED_TRACE(current.utf8_string());
        data->SetSetting('d', "file", current, true);
        wxArrayString names;
        const int index = data->ListCourses(names);
        EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), sorted);
        // The position in the expected order is the expected index: "cizi" gives 4, and "beta"
        // gives 3, not the 2 of "Beta", so the current course is matched in exact case. "unsaved"
        // is not found and gives -1.
        const auto at = std::find(sorted.begin(), sorted.end(), current);
        EXPECT_EQ(index, at == sorted.end() ? -1 : static_cast<int>(at - sorted.begin()));
    }
}

TEST_F(CourseFolder, ImportFromElsewhere)
{
    const std::string course = MakeZip("O\nFa\n");
    ASSERT_TRUE(WriteBytes(outside + "Words.tml", course));
    EXPECT_TRUE(data->ImportCourse(outside + "Words.tml"));
    // The import copies the bytes unchanged, and the setting then holds the name without its
    // suffix. No question is asked because the name is free.
    EXPECT_EQ(ReadBytes(Dict() + "Words.tml"), course);
    EXPECT_EQ(data->GetSetting('d', "file"), "Words");
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Courses(), std::vector<wxString>{"Words"});
}

TEST_F(CourseFolder, ImportRefusals)
{
    ASSERT_TRUE(WriteBytes(outside + "Words.TML", "x"));
    ASSERT_TRUE(WriteBytes(outside + "Words.txt", "x"));
    struct Case
    {
        wxString path;
        wxString message;
    };
    // An empty path is refused silently, the others with one message each. The suffix is compared
    // in exact case, so ".TML" is refused like ".txt".
    const std::vector<Case> cases = {
        {"", ""},
        {outside + "missing.tml", "Import file does not exist (" + outside + "missing.tml)"},
        {outside + "Words.TML", "Incorrect import file extension (" + outside + "Words.TML)"},
        {outside + "Words.txt", "Incorrect import file extension (" + outside + "Words.txt)"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        EXPECT_FALSE(data->ImportCourse(c.path)) << c.path;
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u) << c.path;
            EXPECT_EQ(ui.messages[0].text, c.message);
            EXPECT_EQ(ui.messages[0].caption, "Error");
        }
        // A refused import must leave the current course as it was.
        EXPECT_EQ(data->GetSetting('d', "file"), "default");
    }
}

TEST_F(CourseFolder, ImportOfAnExistingNameAsksForAnother)
{
    MakeDict();
    ASSERT_TRUE(WriteBytes(Dict() + "Words.tml", "old"));
    ASSERT_TRUE(WriteBytes(Dict() + "Words2.tml", "taken"));
    struct Case
    {
        // Replies handed to the name prompt in turn. std::nullopt ends the import without a
        // message, while a blank text leads to another question.
        std::vector<std::optional<wxString>> answers;
        wxString name; // empty: refused
        // Counts the replies that come down to no name at all, such as "   " and "..". A name
        // already taken, such as "Words2", asks again without a box.
        int emptyBoxes;
    };
    const std::vector<Case> cases = {
        {{wxString("Words3.tml")}, "Words3", 0},
        {{wxString("some\\folder\\Words4")}, "Words4", 0},
        {{wxString("  ../up/Words5.tml  ")}, "Words5", 0},
        {{wxString("   "), wxString(".."), wxString("Words6")}, "Words6", 2},
        {{wxString("Words2"), wxString("Words7")}, "Words7", 0},
        {{std::nullopt}, "", 0},
        {{wxString(""), std::nullopt}, "", 1},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        ui.questions.clear();
        for (const auto& answer : c.answers)
            ui.AnswerText(answer);
        // Put back for each case, because a successful import changes it and the refused cases
        // expect "default".
        data->SetSetting('d', "file", "default", true);
        // Files imported by earlier cases stay in the folder, so a refused case is compared with
        // this snapshot rather than a fixed list.
        const std::vector<wxString> before = Courses();
        // The source lies in the dictionary folder itself, so its own name is taken and the prompt
        // must appear.
        const bool imported = data->ImportCourse(Dict() + "Words.tml");
        EXPECT_EQ(imported, !c.name.empty()) << c.name;
        // A reply left in the queue would be given to the next case.
        EXPECT_TRUE(ui.answers.empty());
        ASSERT_EQ(ui.questions.size(), c.answers.size());
        EXPECT_EQ(ui.questions[0].prompt, "Dictionary already exists");
        EXPECT_EQ(ui.questions[0].title, "Please enter a new dictionary file name");
        EXPECT_EQ(ui.questions[0].initial, "Words");
        ASSERT_EQ(ui.messages.size(), static_cast<size_t>(c.emptyBoxes));
        for (const auto& m : ui.messages) {
            EXPECT_EQ(m.text, "Filename is empty");
            EXPECT_EQ(m.caption, "Error");
        }
        if (imported) {
            EXPECT_EQ(data->GetSetting('d', "file"), c.name);
            EXPECT_EQ(ReadBytes(Dict() + c.name + ".tml"), "old");
        } else {
            EXPECT_EQ(data->GetSetting('d', "file"), "default");
            EXPECT_EQ(Courses(), before);
        }
    }
    EXPECT_EQ(ReadBytes(Dict() + "Words.tml"), "old");
    EXPECT_EQ(ReadBytes(Dict() + "Words2.tml"), "taken");
    // The folder part of the reply "../up/Words5.tml" must be cut off, not followed out of the
    // dictionary folder.
    EXPECT_FALSE(wxFileExists(home.AppFolder() + "up/Words5.tml"));
}

TEST_F(CourseFolder, OpenUrl)
{
    EXPECT_TRUE(data->OpenUrl("https://example.org/"));
    EXPECT_TRUE(ui.messages.empty());
    // Makes the fake interface report failure for the next address; the address is still recorded
    // in ui.urls.
    ui.openUrlResult = false;
    EXPECT_FALSE(data->OpenUrl("nowhere://x"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Failed to open url \"nowhere://x\"");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
    EXPECT_EQ(ui.urls, (std::vector<wxString>{"https://example.org/", "nowhere://x"}));
}
