/*
 * Checks how the home folder is found and made when HOME holds a byte that is not valid UTF-8.
 * Each test creates such a folder, points HOME at it and then swaps the global file-name
 * conversion, which decides whether the name survives the trip through wxString. The fixture puts
 * HOME back and deletes the folder afterwards.
 */
#include "data/AppFolders.h"
#include "tests/support/DataTest.h"

#include <wx/filename.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsFolder(const std::string& bytes)
{
    struct stat status;
    return stat(bytes.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The file-name conversion in force while it lives, the old one afterwards.
class FileNameConversion
{
public:
    // Null selects UseFileNameBytes(). The pointer is not owned, so a conversion passed in must
    // outlive this object.
    explicit FileNameConversion(wxMBConv* conversion) : m_old(wxConvFileName)
    {
        if (conversion != nullptr)
            wxConvFileName = conversion;
        else
            UseFileNameBytes();
    }
    ~FileNameConversion() { wxConvFileName = m_old; }
    FileNameConversion(const FileNameConversion&) = delete;
    FileNameConversion& operator=(const FileNameConversion&) = delete;

private:
    wxMBConv* m_old;
};

class HomeFolder : public DataTest
{
protected:
    void TearDown() override
    {
        wxSetEnv("HOME", home.Path());
        // If a test stopped before its mkdir there is nothing to delete, which remove_all accepts.
        std::filesystem::remove_all(latin1);
        DataTest::TearDown();
    }

    // A home folder named in Latin-1 ("café"), not valid UTF-8.
    const std::string latin1 = home.Path().utf8_string() + "/caf\xe9";
};

} // namespace

TEST_F(HomeFolder, NameThatIsNotUtf8IsUsedAsItsBytes)
{
    ASSERT_EQ(mkdir(latin1.c_str(), 0755), 0);
    ASSERT_EQ(setenv("HOME", latin1.c_str(), 1), 0);
    FileNameConversion bytes(nullptr);
    const wxString folder = GetHomeFolder();
    EXPECT_EQ(std::string(folder.fn_str()), latin1 + "/.tarmelo/");
    EXPECT_TRUE(IsFolder(latin1 + "/.tarmelo"));
    EXPECT_EQ(std::string(data->GetDictFolder().fn_str()), latin1 + "/.tarmelo/dict/");
    EXPECT_TRUE(IsFolder(latin1 + "/.tarmelo/dict"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(HomeFolder, NameThatCannotBeHeldIsRefusedNeverSwapped)
{
    // Where the name cannot reach its own bytes again, the learner is told;
    // the password database's home folder is not used in its place.
    ASSERT_EQ(mkdir(latin1.c_str(), 0755), 0);
    ASSERT_EQ(setenv("HOME", latin1.c_str(), 1), 0);
    const passwd* user = getpwuid(getuid());
    const std::string other = std::string(user && user->pw_dir ? user->pw_dir : "/") + "/.tarmelo";
    // The account running the test may already have this folder, so its presence is compared
    // before and after instead of being expected to be absent.
    const bool otherWasThere = IsFolder(other);
    wxMBConvUTF8 strict;
    FileNameConversion conversion(&strict);
    EXPECT_EQ(GetHomeFolder(), wxString());
    // Asking again fails again but adds no second message: one is expected for both calls.
    EXPECT_EQ(GetHomeFolder(), wxString());
    EXPECT_EQ(IsFolder(other), otherWasThere);
    EXPECT_FALSE(IsFolder(latin1 + "/.tarmelo"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Can not create home directory (" + wxString(latin1.c_str(), wxConvWhateverWorks) + "/.tarmelo/)");
    EXPECT_EQ(ui.messages[0].caption, "Error");
}
