// The catalogs of an installed program, in its prefix's share/locale, where
// the folder beside the program has none.
#include "app/LanguageManager.h"
#include "tests/support/TempHome.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class InstalledCatalogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldPrefix = wxStandardPaths::Get().GetInstallPrefix();
        prefix = home.Path() + "/prefix";
        wxStandardPaths::Get().SetInstallPrefix(prefix);
        beside = wxPathOnly(wxStandardPaths::Get().GetExecutablePath()) + "/locale";
        ASSERT_FALSE(wxDirExists(beside)) << "left over: " << beside.utf8_string();
    }
    void TearDown() override
    {
        wxStandardPaths::Get().SetInstallPrefix(m_oldPrefix);
        if (wxDirExists(beside))
            wxFileName::Rmdir(beside, wxPATH_RMDIR_RECURSIVE);
    }

    // The build's German catalog as <folder>/<program>.mo; without it, the folder alone.
    static void Put(const wxString& folder, bool catalog = true)
    {
        ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        if (catalog) {
            ASSERT_TRUE(wxCopyFile(TARMELO_LOCALE_FOLDER "/de/tarmelo.mo",
                                   folder + "/" + wxTheApp->GetAppName() + ".mo"));
        }
    }
    static std::vector<wxString> Names(const LanguageManager& manager)
    {
        wxArrayString names;
        wxArrayInt codes;
        manager.ListLanguages(names, codes);
        return std::vector<wxString>(names.begin(), names.end());
    }

    TempHome home;
    wxString prefix;
    wxString beside;

private:
    wxString m_oldPrefix;
};

} // namespace

TEST_F(InstalledCatalogs, TheInstalledCatalogIsOfferedAndInstalled)
{
    Put(prefix + "/share/locale/de/LC_MESSAGES");
    // As a system's share/locale holds them: other programs' languages, and
    // catalogs in no LC_MESSAGES folder or under an unknown name.
    Put(prefix + "/share/locale/fr/LC_MESSAGES", false);
    Put(prefix + "/share/locale/it");
    Put(prefix + "/share/locale/no_such_language/LC_MESSAGES");

    LanguageManager manager(nullptr, 1);
    EXPECT_EQ(Names(manager), (std::vector<wxString>{"English", "German"}));
    manager.SelectLanguage(wxLANGUAGE_GERMAN);
    EXPECT_EQ(wxGetTranslation("&Options"), "&Optionen");
    EXPECT_EQ(wxGetTranslation("Language"), "Sprache");
}

TEST_F(InstalledCatalogs, ALanguageBesideTheProgramIsOfferedOnce)
{
    Put(prefix + "/share/locale/de/LC_MESSAGES");
    Put(beside + "/de");
    Put(beside + "/German");
    {
        LanguageManager manager(nullptr, 1);
        // The two folders beside the program are both offered, as ever; the installed one adds nothing.
        EXPECT_EQ(Names(manager), (std::vector<wxString>{"English", "German", "German"}));
    }
    wxFileName::Rmdir(beside + "/German", wxPATH_RMDIR_RECURSIVE);
    Put(prefix + "/share/locale/it/LC_MESSAGES");
    LanguageManager manager(nullptr, 1);
    EXPECT_EQ(Names(manager), (std::vector<wxString>{"English", "German", "Italian"}));
}
