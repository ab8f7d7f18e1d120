// The Dictionary page scrolls with the mouse wheel; its answer counters pass
// under the pointer as it does, and must not take the turns meant for the page.
#include "platform/x11/X11TestClient.h"
#include "tests/gui/MainFrameFixture.h"

#include <wx/spinctrl.h>

namespace {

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
        // The input simulator has no wheel: it is turned from a client of the test's own.
        const auto mouse = X11TestClient::Open();
        ASSERT_NE(mouse, nullptr);
        ASSERT_TRUE(mouse->TurnWheel(up));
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
