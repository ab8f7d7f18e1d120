// The Dictionary page scrolls with the mouse wheel; its answer counters pass
// under the pointer as it does, and must not take the turns meant for the page.
#include "tests/gui/MainFrameFixture.h"

#include <wx/spinctrl.h>

#include <dlfcn.h>

// Xlib last: its macros clash with the toolkit's names.
#include <X11/Xlib.h>

namespace {

// Turns the wheel one notch on the X display as a mouse does: buttons 4 (up)
// and 5 (down) through the XTest extension, which the input simulator lacks.
bool TurnWheel(bool up)
{
    using FakeButton = int (*)(Display*, unsigned int, int, unsigned long);
    static void* library = dlopen("libXtst.so.6", RTLD_NOW);
    if (library == nullptr)
        return false;
    auto fake = reinterpret_cast<FakeButton>(dlsym(library, "XTestFakeButtonEvent"));
    Display* display = XOpenDisplay(nullptr);
    if (fake == nullptr || display == nullptr)
        return false;
    const unsigned int button = up ? 4 : 5;
    fake(display, button, 1, 0);
    fake(display, button, 0, 0);
    XFlush(display);
    XCloseDisplay(display);
    return true;
}

class CounterWheel : public MainFrameFixture
{
protected:
    int Right() const
    {
        NativeEntry entry;
        return theData->GetNative(m_entry, entry) ? entry.right : -1;
    }

    void SetUp() override
    {
        MainFrameFixture::SetUp();
        int id = -1;
        ASSERT_TRUE(theData->AddWord("Haus", id));
        ASSERT_TRUE(theData->AddNative(id, "house"));
        m_entry = theData->GetNativeOrder().front();
        Build();
        ShowWindow();
        ASSERT_TRUE(TabClick::Click(Notebook(), 8));
        m_right = dynamic_cast<wxSpinCtrl*>(Notebook()->GetPage(8)->FindWindow("ID_SPINCTRL1"));
        ASSERT_NE(m_right, nullptr);
    }

    void TurnOverCounter(bool up)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(m_right->GetScreenRect().GetPosition() + wxPoint(10, m_right->GetSize().y / 2));
        TabClick::Settle();
        ASSERT_TRUE(TurnWheel(up));
        TabClick::Settle(150);
    }

    int m_entry = -1;
    wxSpinCtrl* m_right = nullptr;
};

} // namespace

TEST_F(CounterWheel, TheWheelOverAnUnfocusedCounterChangesNoCount)
{
    Notebook()->GetPage(8)->FindWindow("ID_TEXTCTRL1")->SetFocus();
    TabClick::Settle();
    ASSERT_FALSE(m_right->HasFocus());
    TurnOverCounter(true);
    TurnOverCounter(true);
    EXPECT_EQ(m_right->GetValue(), 0);
    EXPECT_EQ(Right(), 0);

    // Once the learner has clicked into it, the counter is theirs to turn.
    TabClick::ClickAt(m_right, wxPoint(10, m_right->GetSize().y / 2));
    ASSERT_TRUE(TabClick::WaitFor([&] { return m_right->HasFocus(); }));
    TurnOverCounter(true);
    EXPECT_EQ(m_right->GetValue(), 1);
    EXPECT_EQ(Right(), 1);
}
