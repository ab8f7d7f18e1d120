// The main window's dialogs come up over the window, centred on it, as the
// toolkit shows them, and so after a StarDict import too.
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/PlaceOnScreen.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/UnexpectedDialogHook.h"
#include "tests/support/StarDictBytes.h"
#include "widgets/WxCommandDialogs.h"

#include <wx/filename.h>
#include <wx/uiaction.h>

#include <cstdlib>

namespace {

// The real dialogs, but the file dialog's answer, which is the desktop's own.
class DialogsWithFile : public WxCommandDialogs
{
public:
    bool ChooseFile(wxWindow*, const wxString&, const wxString&, wxString& path) override
    {
        path = file;
        return !file.empty();
    }
    wxString file;
};

class DialogPlaceTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        SetCommandDialogs(&real);
        ASSERT_TRUE(wxFileName::Mkdir(home.DictFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        for (const char* name : {"aaa", "bbb"})
            ASSERT_TRUE(WriteBytes(home.DictFolder() + name + ".tml", ""));
        Build();
        ShowWindow();
    }

    // Chooses the menu item and reads where its dialog stands, then answers
    // it with the key; an empty rectangle when no dialog came.
    wxRect DialogPlace(const wxString& menu, const wxString& item, int key)
    {
        wxRect place;
        SimulatedInput::ModalWatch watch([&place, key](wxDialog& dialog) {
            SimulatedInput::Settle(100);
            place = PlaceOnScreen(&dialog);
            SimulatedInput::FocusForKeys(&dialog);
            wxUIActionSimulator().Char(key);
        });
        ExpectRealDialog expected;
        RunMenu(menu, item);
        SimulatedInput::WaitUntil([&] { return watch.done; });
        SimulatedInput::Settle(100);
        return place;
    }

    void ExpectCentredOnWindow(const wxString& menu, const wxString& item, int key = WXK_ESCAPE)
    {
        SCOPED_TRACE((menu + " > " + item).utf8_string());
        const wxRect place = DialogPlace(menu, item, key);
        ASSERT_FALSE(place.IsEmpty());
        const wxPoint centre = PlaceOnScreen(frame).GetPosition() + frame->GetSize() / 2;
        const wxPoint dialogCentre = place.GetPosition() + place.GetSize() / 2;
        // Within the window manager's frame and the rounding of halves.
        EXPECT_LE(std::abs(dialogCentre.x - centre.x), 20) << place.x << "," << place.y;
        EXPECT_LE(std::abs(dialogCentre.y - centre.y), 40) << place.x << "," << place.y;
    }

    DialogsWithFile real;
};

} // namespace

TEST_F(DialogPlaceTest, TheCommandsDialogsStandOverTheWindow)
{
    ExpectCentredOnWindow("Dictionary", "Open...");
    ExpectCentredOnWindow("Options", "Active group...");
    ExpectCentredOnWindow("Options", "Options...");

    // The window moved: its dialogs follow it.
    frame->Move(frame->GetPosition() + wxPoint(150, 60));
    SimulatedInput::Settle(200);
    ExpectCentredOnWindow("Dictionary", "Open...");

    // After a StarDict import, whose own dialog was centred too.
    const wxString folder = wxFileName::DirName(home.AppFolder()).GetPath();
    std::string index, articles;
    StarDictBytes::Build({{"haus", "house"}}, index, articles);
    ASSERT_TRUE(StarDictBytes::WriteFile(folder + "/de.idx", index));
    ASSERT_TRUE(StarDictBytes::WriteFile(folder + "/de.dict.dz", StarDictBytes::Gzip(articles)));
    real.file = folder + "/de.idx";
    ExpectCentredOnWindow("Dictionary", "Import...", WXK_RETURN);
    ASSERT_NE(theData->FindWord("haus"), -1);
    real.file.clear();
    ExpectCentredOnWindow("Dictionary", "Open...");
}
