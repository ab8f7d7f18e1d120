#include "app/MainFrame.h"
#include "app/TarmeloApp.h"
#include "app/WxUserInterface.h"
#include "data/CData.h"
#include "tests/gui/MessageAnswer.h"
#include "tests/gui/PlaceOnScreen.h"
#include "tests/gui/UnexpectedDialogHook.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/TabClick.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/textfile.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace SimulatedInput;

namespace {

void Put32(std::string& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The bytes of a GNU message catalog (.mo) holding the given UTF-8 translations.
std::string MoFile(std::map<std::string, std::string> messages)
{
    messages[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const uint32_t count = static_cast<uint32_t>(messages.size());
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * count;
    uint32_t data = translations + 8 * count;
    std::string header, table, strings;
    Put32(header, 0x950412de);
    Put32(header, 0);
    Put32(header, count);
    Put32(header, originals);
    Put32(header, translations);
    Put32(header, 0);
    Put32(header, data);
    std::string originalTable, translationTable;
    for (const auto& [id, text] : messages) {
        Put32(originalTable, static_cast<uint32_t>(id.size()));
        Put32(originalTable, data + static_cast<uint32_t>(strings.size()));
        strings += id + '\0';
    }
    for (const auto& [id, text] : messages) {
        Put32(translationTable, static_cast<uint32_t>(text.size()));
        Put32(translationTable, data + static_cast<uint32_t>(strings.size()));
        strings += text + '\0';
    }
    return header + originalTable + translationTable + strings;
}

// The text GTK draws on a button: that of the label inside it, whatever
// the toolkit reports as the button's label.
wxString DrawnLabel(wxWindow* button)
{
    if (button == nullptr)
        return "no button";
    std::function<wxString(GtkWidget*)> find = [&find](GtkWidget* widget) {
        if (GTK_IS_LABEL(widget))
            return wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(widget)));
        wxString text;
        if (!GTK_IS_CONTAINER(widget))
            return text;
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr && text.empty(); child = child->next)
            text = find(GTK_WIDGET(child->data));
        g_list_free(children);
        return text;
    };
    return find(button->GetHandle());
}

// Runs read on the first modal dialog that comes up, from inside its modal
// loop, then presses Escape as the learner would to close it.
class WhenModal
{
public:
    explicit WhenModal(std::function<void(wxDialog&)> read)
        : m_watch([read = std::move(read)](wxDialog& dialog) {
              SimulatedInput::Settle(100);
              read(dialog);
              FocusForKeys(&dialog);
              wxUIActionSimulator().Char(WXK_ESCAPE);
          })
    {
    }

    bool Seen() const { return m_watch.done; }

private:
    ModalWatch m_watch;
    ExpectRealDialog m_expected;
};

std::vector<wxString> FileLines(const wxString& path)
{
    std::vector<wxString> lines;
    wxTextFile file;
    if (file.Open(path))
        for (size_t i = 0; i < file.GetLineCount(); ++i)
            lines.push_back(file.GetLine(i));
    return lines;
}

bool Contains(const std::vector<wxString>& texts, const wxString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The letter a menu label marks with "&", in lower case; 0 where it marks none.
int Mnemonic(const wxString& label)
{
    const size_t at = label.find('&');
    if (at == wxString::npos || at + 1 >= label.size())
        return 0;
    return static_cast<int>(wxTolower(label[at + 1]));
}

// Records warnings as well as errors.
class WarningLog : public wxLog
{
public:
    WarningLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~WarningLog() override { wxLog::SetActiveTarget(m_previous); }
    std::vector<wxString> seen;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            seen.push_back(msg);
    }

private:
    wxLog* m_previous;
};

class LanguageSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localeFolder = wxPathOnly(wxStandardPaths::Get().GetExecutablePath()) + "/locale";
        ASSERT_FALSE(wxDirExists(localeFolder)) << "left over: " << localeFolder.utf8_string();
    }
    void TearDown() override
    {
        if (wxDirExists(localeFolder))
            wxFileName::Rmdir(localeFolder, wxPATH_RMDIR_RECURSIVE);
    }

    void AddCatalog(const wxString& folder, const std::map<std::string, std::string>& messages)
    {
        const wxString path = localeFolder + "/" + folder;
        ASSERT_TRUE(wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        if (!messages.empty()) {
            ASSERT_TRUE(WriteBytes(path + "/" + wxTheApp->GetAppName() + ".mo", MoFile(messages)));
        }
    }

    static MainFrame* Frame() { return dynamic_cast<MainFrame*>(wxGetApp().GetTopWindow()); }
    static wxMenu* LanguageMenu()
    {
        wxMenuBar* bar = Frame()->GetMenuBar();
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
            for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
                if (item->IsSubMenu() && item->GetSubMenu()->FindItemByPosition(0)->GetItemLabelText() == "English")
                    return item->GetSubMenu();
            }
        }
        return nullptr;
    }
    static std::vector<wxString> Labels()
    {
        std::vector<wxString> labels;
        for (wxMenuItem* item : LanguageMenu()->GetMenuItems())
            labels.push_back(item->GetItemLabelText());
        return labels;
    }
    static std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (wxMenuItem* item : LanguageMenu()->GetMenuItems())
            ids.push_back(item->GetId());
        return ids;
    }
    // Chooses the item at index of the Language menu with the keys and waits
    // until the rebuilt window is on the screen.
    static void Choose(size_t index)
    {
        MainFrame* frame = Frame();
        wxMenuItem* item = LanguageMenu()->FindItemByPosition(index);
        ASSERT_FALSE(item->IsCheckable());
        ASSERT_TRUE(ChooseMenuItem(frame, item->GetId()));
        wxGetApp().ProcessIdle(); // deletes the old window
        ASSERT_TRUE(WaitUntil([] { return Frame() != nullptr && Frame()->IsShownOnScreen(); }));
        Settle(50);
    }

    // Presses Alt and the letter of menu index of the menu bar, as a learner
    // does; true when that menu opened. It is left open.
    static bool OpenByAlt(size_t index)
    {
        wxMenuBar* bar = Frame()->GetMenuBar();
        const wxMenu* opened = nullptr;
        const auto onOpen = [&opened](wxMenuEvent& event) {
            opened = event.GetMenu();
            event.Skip();
        };
        Frame()->Bind(wxEVT_MENU_OPEN, onOpen);
        FocusForKeys(Frame());
        wxUIActionSimulator().Char(Mnemonic(bar->GetMenuLabel(index)), wxMOD_ALT);
        const bool open = WaitUntil([&] { return opened == bar->GetMenu(index); }, 2000);
        Frame()->Unbind(wxEVT_MENU_OPEN, onOpen);
        return open;
    }
    // Escape, until no menu is open.
    static void CloseMenus()
    {
        bool closed = false;
        const auto onClose = [&closed](wxMenuEvent& event) {
            closed = true;
            event.Skip();
        };
        Frame()->Bind(wxEVT_MENU_CLOSE, onClose);
        wxUIActionSimulator().Char(WXK_ESCAPE);
        WaitUntil([&] { return closed; }, 1000);
        Frame()->Unbind(wxEVT_MENU_CLOSE, onClose);
        Settle(50);
    }

    // Every menu title and item label in order, but the language names,
    // which no catalog translates.
    static std::vector<wxString> MenuTexts()
    {
        std::vector<wxString> texts;
        const wxMenu* languages = LanguageMenu();
        std::function<void(const wxMenu*)> walk = [&](const wxMenu* menu) {
            for (const wxMenuItem* item : menu->GetMenuItems()) {
                if (item->IsSeparator())
                    continue;
                texts.push_back(item->GetItemLabelText());
                if (item->IsSubMenu() && item->GetSubMenu() != languages)
                    walk(item->GetSubMenu());
            }
        };
        wxMenuBar* bar = Frame()->GetMenuBar();
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
            texts.push_back(bar->GetMenuLabelText(m));
            walk(bar->GetMenu(m));
        }
        return texts;
    }

    // Chooses the language name in the Language menu with the keys.
    static void ChooseByKeys(const wxString& name)
    {
        const wxMenuItemList& items = LanguageMenu()->GetMenuItems();
        size_t index = 0;
        while (index < items.size() && items[index]->GetItemLabelText() != name)
            ++index;
        ASSERT_LT(index, items.size()) << name.utf8_string();
        Choose(index);
    }

    // The German catalog the build made, beside the program under this
    // program's name, where the Language menu finds it first.
    void InstallGermanCatalog() const
    {
        ASSERT_TRUE(wxFileName::Mkdir(localeFolder + "/de", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxCopyFile(TARMELO_LOCALE_FOLDER "/de/tarmelo.mo",
                               localeFolder + "/de/" + wxTheApp->GetAppName() + ".mo"));
    }

    wxString localeFolder;
};

} // namespace

TEST_F(LanguageSwitchTest, MenuListsTheCatalogsAndTheSwitchKeepsTheCourse)
{
    TempHome home;
    TestLog errors;
    WarningLog warnings;
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    CData* data = theData;

    // No locale folder: English alone, which can still be chosen.
    EXPECT_EQ(Labels(), (std::vector<wxString>{"English"}));
    Choose(0);
    EXPECT_EQ(theData->GetIntSetting('l', "language"), wxLANGUAGE_ENGLISH);
    EXPECT_EQ(wxLANGUAGE_ENGLISH, 175);

    AddCatalog("German", {{"&Dictionary", "&Wörterbuch"}, {"&Options", "&Optionen"}, {"Progress", "Fortschritt"}});
    AddCatalog("de", {{"&Dictionary", "&Wortschatz"}});
    AddCatalog("fr", {});                                   // no catalog
    AddCatalog("xx", {{"&Dictionary", "&Unknown"}});          // no such language
    AddCatalog("de.backup", {{"&Dictionary", "&Backup"}});    // not a language name
    Choose(0); // the rebuilt window lists what is there now
    const std::vector<wxString> listed = Labels();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], "English");
    EXPECT_EQ(listed[1], "German");
    EXPECT_EQ(listed[2], "German");

    int word = -1;
    theData->AddWord("kept", word);
    theData->SetIntSetting('t', "total", 3600, false);
    const int64_t totalBefore = theData->GetTotalTime();

    // The first German entry is the "German" folder, whose own catalog is loaded.
    Choose(1);
    EXPECT_EQ(theData, data);
    EXPECT_EQ(theData->GetIntSetting('l', "language"), wxLANGUAGE_GERMAN);
    wxMenuBar* bar = Frame()->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabelText(0), wxString::FromUTF8("Wörterbuch"));
    EXPECT_EQ(bar->GetMenuLabelText(1), "Optionen");
    auto* notebook = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", Frame()));
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_EQ(notebook->GetPageText(0), "Fortschritt");
    // Not in the catalog, nor in the toolkit's own.
    EXPECT_EQ(notebook->GetPageText(3), "For => Nat");
    EXPECT_NE(theData->FindWord("kept"), -1);
    EXPECT_EQ(theData->GetIntSetting('t', "total"), 3600);
    EXPECT_GE(theData->GetTotalTime(), totalBefore);

    // Switching many times reuses the same identifiers.
    const std::vector<int> ids = Ids();
    for (int i = 0; i < 50; ++i)
        Choose(i % 3);
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(theData->GetIntSetting('l', "language"), wxLANGUAGE_GERMAN);

    Choose(0);
    EXPECT_EQ(Frame()->GetMenuBar()->GetMenuLabelText(0), "Dictionary");
    EXPECT_EQ(theData->GetIntSetting('l', "language"), wxLANGUAGE_ENGLISH);
    EXPECT_FALSE(wxFileExists(home.DictFolder() + "default.tml"));
    EXPECT_FALSE(wxFileExists(home.AppFolder() + "settings"));
    EXPECT_TRUE(warnings.seen.empty()) << warnings.seen[0].utf8_string();

    EXPECT_TRUE(Frame()->Close());
    EXPECT_EQ(theData, nullptr);
    app.ProcessIdle();
    EXPECT_EQ(app.OnExit(), 0);
    errors.CheckNoUnexpectedErrors();
}

TEST_F(LanguageSwitchTest, AStoredLanguageIsInstalledAtStartUp)
{
    AddCatalog("de", {{"&Dictionary", "&Wortschatz"}});
    TempHome home;
    TestLog errors;
    WarningLog warnings;
    {
        CData settings;
        settings.SetIntSetting('l', "language", wxLANGUAGE_GERMAN, true);
        ASSERT_TRUE(settings.SaveSettings(WindowPlacement()));
    }
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    EXPECT_EQ(Frame()->GetMenuBar()->GetMenuLabelText(0), "Wortschatz");
    EXPECT_TRUE(warnings.seen.empty());

    // A catalog removed since: the built-in texts, and the setting is kept.
    wxFileName::Rmdir(localeFolder, wxPATH_RMDIR_RECURSIVE);
    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    ASSERT_TRUE(app.OnInit());
    EXPECT_EQ(Frame()->GetMenuBar()->GetMenuLabelText(0), "Dictionary");
    EXPECT_EQ(theData->GetIntSetting('l', "language"), wxLANGUAGE_GERMAN);
    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    errors.CheckNoUnexpectedErrors();
}

// The window of the new language stands where the old one stood, as large,
// and that is what the settings keep.
TEST_F(LanguageSwitchTest, TheNewWindowTakesTheOldOnesPlaceAndSize)
{
    // Short texts: the tabs still fit, so the window need not widen.
    AddCatalog("de", {{"&Dictionary", "&Wortschatz"}});
    TempHome home;
    TestLog errors;
    const wxRect stored(130, 70, 820, 760);
    {
        CData settings;
        WindowPlacement placement;
        placement.left = stored.x;
        placement.top = stored.y;
        placement.width = stored.width;
        placement.height = stored.height;
        ASSERT_TRUE(settings.SaveSettings(placement));
    }
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    ASSERT_TRUE(WaitUntil([] { return Frame()->IsShownOnScreen(); }));
    WaitUntil([&] { return PlaceOnScreen(Frame()) == stored; });
    EXPECT_EQ(PlaceOnScreen(Frame()), stored);

    ChooseByKeys("German");
    WaitUntil([&] { return PlaceOnScreen(Frame()) == stored; });
    EXPECT_EQ(PlaceOnScreen(Frame()), stored);

    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    {
        CData reread;
        reread.LoadSettings();
        EXPECT_EQ(wxRect(reread.GetIntSetting('w', "left"), reread.GetIntSetting('w', "top"),
                         reread.GetIntSetting('w', "width"), reread.GetIntSetting('w', "height")),
                  stored);
    }
    errors.CheckNoUnexpectedErrors();
}

TEST_F(LanguageSwitchTest, TheRebuiltWindowHoldsTheHotKey)
{
    TempHome home;
    TestLog errors;
    {
        CData settings;
        settings.SetIntSetting('z', "key_code", WXK_F8, true);
        settings.SetIntSetting('z', "modifiers", wxMOD_CONTROL, true);
        settings.SetIntSetting('z', "fullscreen", 0, true);
        settings.SetIntSetting('z', "right", 4, true);
        settings.SetIntSetting('z', "bottom", 4, true);
        settings.SetIntSetting('z', "format", 1, true);
        ASSERT_TRUE(settings.SaveSettings(WindowPlacement()));
    }
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit()); // a box there would be an unexpected dialog
    FakeUserInterface ui;
    SetUserInterface(&ui);
    Choose(0);
    EXPECT_TRUE(ui.messages.empty()); // the old window had given the key up

    FocusForKeys(Frame());
    wxUIActionSimulator().Char(WXK_F8, wxMOD_CONTROL);
    wxArrayString shots;
    EXPECT_TRUE(WaitUntil([&] {
        shots.clear();
        wxDir::GetAllFiles(home.AppFolder(), &shots, "*.png", wxDIR_FILES);
        return shots.size() == 1;
    }));

    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    SetUserInterface(nullptr);
    errors.CheckNoUnexpectedErrors();
}

TEST_F(LanguageSwitchTest, GermanChosenByKeysGivesGermanMenusAndPages)
{
    InstallGermanCatalog();
    TempHome home;
    TestLog errors;
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    EXPECT_EQ(Labels(), (std::vector<wxString>{"English", "German"}));
    const std::vector<wxString> english = MenuTexts();

    ChooseByKeys("German");
    EXPECT_EQ(theData->GetIntSetting('l', "language"), wxLANGUAGE_GERMAN);
    wxMenuBar* bar = Frame()->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabelText(0), wxString::FromUTF8("Wörterbuch"));
    EXPECT_EQ(bar->GetMenuLabelText(1), "Optionen");
    EXPECT_EQ(bar->GetMenuLabelText(2), "Hilfe");
    EXPECT_NE(bar->FindMenuItem(wxString::FromUTF8("Wörterbuch"), "Beenden"), wxNOT_FOUND);
    EXPECT_NE(bar->FindMenuItem("Optionen", "Sprache"), wxNOT_FOUND);
    EXPECT_EQ(Labels(), (std::vector<wxString>{"English", "German"}));

    // No menu text is left in English.
    const std::vector<wxString> german = MenuTexts();
    ASSERT_EQ(german.size(), english.size());
    for (size_t i = 0; i < german.size(); ++i)
        EXPECT_NE(german[i], english[i]) << english[i].utf8_string();

    auto* notebook = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", Frame()));
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->GetPageText(0), "Fortschritt");
    EXPECT_EQ(notebook->GetPageText(5), "Schreiben");
    EXPECT_EQ(notebook->GetPageText(8), wxString::FromUTF8("Wörterbuch"));

    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    errors.CheckNoUnexpectedErrors();
}

// Alt and a letter open each menu, and in an open menu an item's letter
// chooses it, in English and after the switch in German.
TEST_F(LanguageSwitchTest, MenusOpenWithAltAndTheirLetter)
{
    InstallGermanCatalog();
    TempHome home;
    TestLog errors;
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    ASSERT_TRUE(WaitUntil([] { return Frame()->IsShownOnScreen(); }));
    struct Language
    {
        const char* name;
        const char* options; // the Options menu, and its Show hints item
        const char* showHints;
    };
    const Language languages[] = {{"English", "Options", "Show hints"}, {"German", "Optionen", "Tipps anzeigen"}};
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        if (wxString(language.name) != "English")
            ChooseByKeys(language.name);
        wxMenuBar* bar = Frame()->GetMenuBar();

        // Each label has a letter of its own within its menu.
        std::vector<int> titles;
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
            titles.push_back(Mnemonic(bar->GetMenuLabel(m)));
            std::vector<int> letters;
            for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
                if (!item->IsSeparator())
                    letters.push_back(Mnemonic(item->GetItemLabel()));
            }
            for (size_t i = 0; i < letters.size(); ++i) {
                EXPECT_NE(letters[i], 0) << bar->GetMenuLabelText(m).utf8_string() << " item " << i;
                EXPECT_EQ(std::count(letters.begin(), letters.end(), letters[i]), 1)
                    << bar->GetMenuLabelText(m).utf8_string() << " item " << i;
            }
        }
        for (size_t m = 0; m < titles.size(); ++m) {
            EXPECT_NE(titles[m], 0);
            EXPECT_EQ(std::count(titles.begin(), titles.end(), titles[m]), 1);
        }

        for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
            EXPECT_TRUE(OpenByAlt(m)) << bar->GetMenuLabelText(m).utf8_string();
            CloseMenus();
        }

        // Show hints by its letter, twice: its mark goes and comes back.
        wxMenuItem* showHints = bar->FindItem(bar->FindMenuItem(language.options, language.showHints));
        ASSERT_NE(showHints, nullptr);
        const size_t options = static_cast<size_t>(bar->FindMenu(language.options));
        for (const bool checked : {!showHints->IsChecked(), showHints->IsChecked()}) {
            ASSERT_TRUE(OpenByAlt(options));
            wxUIActionSimulator().Char(Mnemonic(showHints->GetItemLabel()));
            EXPECT_TRUE(WaitUntil([&] { return showHints->IsChecked() == checked; }, 2000));
            Settle(50);
        }
    }

    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    errors.CheckNoUnexpectedErrors();
}

// The German interface after a switch at the size the window had: the
// program's tabs all in view, its hints and the about box in German.
TEST_F(LanguageSwitchTest, AfterASwitchToGermanEveryPartOfTheWindowIsGerman)
{
    InstallGermanCatalog();
    TempHome home;
    TestLog errors;
    // The hints as the build ships them, found in the current folder.
    const wxString shipped = wxPathOnly(TARMELO_PROGRAM);
    const std::vector<wxString> english = FileLines(shipped + "/hints.txt");
    const std::vector<wxString> german = FileLines(shipped + "/hints-de.txt");
    ASSERT_FALSE(german.empty());
    EXPECT_EQ(german.size(), english.size());
    const wxString oldCwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(shipped));
    // The hint bar is the window's own "ID_TEXTCTRL1"; a page has another.
    const auto hint = [] {
        for (wxWindow* child : Frame()->GetChildren()) {
            if (child->GetName() == "ID_TEXTCTRL1")
                return dynamic_cast<wxTextCtrl*>(child)->GetValue();
        }
        return wxString("no hint bar");
    };

    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    ASSERT_TRUE(WaitUntil([] { return Frame()->IsShownOnScreen(); }));
    Settle(200);
    EXPECT_TRUE(Contains(english, hint())) << hint().utf8_string();
    // The place and size the learner left the first window at.
    const wxRect before = Frame()->GetRect();
    theData->SetIntSetting('w', "left", before.x, true);
    theData->SetIntSetting('w', "top", before.y, true);
    theData->SetIntSetting('w', "width", before.width, true);
    theData->SetIntSetting('w', "height", before.height, true);

    ChooseByKeys("German");
    Settle(200);
    EXPECT_TRUE(Contains(german, hint())) << hint().utf8_string();
    wxAuiNotebook* notebook = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", Frame()));
    ASSERT_NE(notebook, nullptr);
    // The German captions are wider: the window grew to show them all, and no more.
    EXPECT_GT(Frame()->GetSize().x, before.width);
    EXPECT_EQ(Frame()->GetSize().y, before.height);
    EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(Frame()->GetRect()));
    wxPoint button;
    EXPECT_FALSE(TabClick::ButtonPoint(notebook, wxAUI_BUTTON_RIGHT, button)) << "no scroll buttons";
    for (size_t index = 0; index < notebook->GetPageCount(); ++index) {
        wxRect rect;
        ASSERT_TRUE(TabClick::TabRect(notebook, index, rect)) << notebook->GetPageText(index);
        EXPECT_LE(rect.GetRight(), notebook->GetActiveTabCtrl()->GetClientSize().x) << notebook->GetPageText(index);
    }

    // The about box, answered in process.
    FakeUserInterface ui;
    SetUserInterface(&ui);
    EXPECT_TRUE(ChooseMenuItem(Frame(), Frame()->GetMenuBar()->FindMenuItem("Hilfe", wxString::FromUTF8("Über"))));
    SetUserInterface(nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    for (const char* english : {"Author", "developers", "Language learning software", "Help us"})
        EXPECT_FALSE(ui.messages[0].text.Contains(english)) << ui.messages[0].text.utf8_string();

    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    wxSetWorkingDirectory(oldCwd);
    errors.CheckNoUnexpectedErrors();
}

// The buttons GTK would draw from its own catalog in the system's locale (this
// machine has no German one) read as the toolkit's German catalog has them.
TEST_F(LanguageSwitchTest, AfterASwitchToGermanTheDialogButtonsAreGerman)
{
    InstallGermanCatalog();
    TempHome home;
    TestLog errors;
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    ChooseByKeys("German");

    wxMenuBar* bar = Frame()->GetMenuBar();

    // The Options dialog's buttons, as drawn.
    {
        const int options = bar->FindMenuItem("Optionen", "Einstellungen...");
        ASSERT_NE(options, wxNOT_FOUND);
        wxString ok, cancel;
        WhenModal reader([&](wxDialog& dialog) {
            ok = DrawnLabel(dialog.FindWindow(wxID_OK));
            cancel = DrawnLabel(dialog.FindWindow(wxID_CANCEL));
        });
        ASSERT_TRUE(ChooseMenuItem(Frame(), options));
        ASSERT_TRUE(WaitUntil([&reader] { return reader.Seen(); }));
        Settle(200);
        EXPECT_EQ(ok, "OK");
        EXPECT_EQ(cancel, "Abbrechen");
    }

    // The text-entry dialog the program asks names with.
    {
        wxString ok, cancel;
        WhenModal reader([&](wxDialog& dialog) {
            ok = DrawnLabel(dialog.FindWindow(wxID_OK));
            cancel = DrawnLabel(dialog.FindWindow(wxID_CANCEL));
        });
        wxString answer;
        EXPECT_FALSE(WxUserInterface().AskForText(TextQuestion("Name", "Tarmelo", "", Frame()), answer));
        EXPECT_TRUE(reader.Seen());
        EXPECT_EQ(ok, "OK");
        EXPECT_EQ(cancel, "Abbrechen");
    }

    // The about box (opened by keys) and a question: the labels handed to
    // GTK are German texts with their mnemonics, not GTK's stock items.
    {
        const int about = bar->FindMenuItem("Hilfe", wxString::FromUTF8("Über"));
        ASSERT_NE(about, wxNOT_FOUND);
        MessageAnswer::Seen seen;
        wxTEST_DIALOG(
            {
                EXPECT_TRUE(ChooseMenuItem(Frame(), about));
                Settle(300);
            },
            MessageAnswer(wxOK, &seen));
        EXPECT_EQ(seen.okLabel, "_OK");

        MessageOptions question;
        question.caption = "Tarmelo";
        question.buttons = MessageButtons::YesNo;
        question.parent = Frame();
        wxTEST_DIALOG(EXPECT_TRUE(WxUserInterface().ShowBox("?", question)), MessageAnswer(wxYES, &seen));
        EXPECT_EQ(seen.yesLabel, "_Ja");
        EXPECT_EQ(seen.noLabel, "_Nein");
    }

    EXPECT_TRUE(Frame()->Close());
    app.ProcessIdle();
    app.OnExit();
    errors.CheckNoUnexpectedErrors();
}
