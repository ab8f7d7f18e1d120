#pragma once

#include "app/MainFrame.h"
#include "data/CData.h"
#include "data/TimeSource.h"
#include "tests/gui/FakeCommandDialogs.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/TabClick.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"
#include "widgets/CommandDialogs.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A clock that moves only when the test moves it.
class HandTimeSource : public TimeSource
{
public:
    int64_t NowMilliseconds() override { return now; }
    int64_t now = 1000000;
};

// A main window over a real CData in a fresh home folder, which is also the
// current folder; its dialogs, messages and questions are answered in
// process.
class MainFrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserInterface(&ui);
        SetCommandDialogs(&dialogs);
        m_oldCwd = wxGetCwd();
        wxSetWorkingDirectory(home.Path());
        SetTimeSource(&clock);
        theData = new CData;
    }

    void TearDown() override
    {
        // A frame that closed itself has deleted theData and destroyed itself.
        if (frame && theData)
            frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        delete theData;
        theData = nullptr;
        SetTimeSource(nullptr);
        wxSetWorkingDirectory(m_oldCwd);
        SetCommandDialogs(nullptr);
        SetUserInterface(nullptr);
        log.CheckNoUnexpectedErrors();
    }

    MainFrame& Build()
    {
        frame = new MainFrame(nullptr, wxID_ANY);
        return *frame;
    }

    // Shows the window as the program does and waits until it is on screen.
    void ShowWindow()
    {
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(TabClick::WaitFor([this] { return frame->IsShownOnScreen(); }));
        TabClick::Settle(100);
    }

    // Destroys the window without closing it, as a language switch does, and builds a new one.
    MainFrame& Rebuild()
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessIdle();
        return Build();
    }

    // The frame's own controls come first: pages reuse the same generated
    // names ("ID_TEXTCTRL1") for controls of their own.
    template <typename T>
    T* Find(const wxString& name) const
    {
        for (wxWindow* child : frame->GetChildren()) {
            if (child->GetName() == name)
                return dynamic_cast<T*>(child);
        }
        return dynamic_cast<T*>(wxWindow::FindWindowByName(name, frame));
    }

    wxAuiNotebook* Notebook() const { return Find<wxAuiNotebook>("ID_AUINOTEBOOK1"); }
    // The notebook of the games inside the Games page.
    wxAuiNotebook* GamesNotebook() const
    {
        for (wxWindow* child : Notebook()->GetPage(6)->GetChildren()) {
            if (auto* inner = dynamic_cast<wxAuiNotebook*>(child))
                return inner;
        }
        return nullptr;
    }
    wxString HintText() const { return Find<wxTextCtrl>("ID_TEXTCTRL1")->GetValue(); }
    wxString StatusCourse() const { return frame->GetStatusBar()->GetStatusText(1); }

    // Clicks the tab of the page index with the mouse, on the window as it is shown.
    void ClickPageTab(size_t index)
    {
        if (!frame->IsShownOnScreen())
            ShowWindow();
        ASSERT_TRUE(TabClick::Click(Notebook(), index)) << index;
    }

    // Clicks the button with the mouse, on the window as it is shown.
    void Click(const wxString& buttonName)
    {
        wxButton* button = Find<wxButton>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        if (!frame->IsShownOnScreen())
            ShowWindow();
        ASSERT_TRUE(button->IsShownOnScreen()) << buttonName;
        ASSERT_TRUE(SimulatedInput::ClickButton(button)) << buttonName;
    }

    wxMenuItem* MenuItem(const wxString& menu, const wxString& item) const
    {
        const int id = frame->GetMenuBar()->FindMenuItem(menu, item);
        return id == wxNOT_FOUND ? nullptr : frame->GetMenuBar()->FindItem(id);
    }

    // Chooses a menu entry with the keys, on the window as it is shown; a
    // check item toggles itself.
    void RunMenu(const wxString& menu, const wxString& item)
    {
        wxMenuItem* entry = MenuItem(menu, item);
        ASSERT_NE(entry, nullptr) << menu.utf8_string() << " > " << item.utf8_string();
        if (!frame->IsShownOnScreen())
            ShowWindow();
        ASSERT_TRUE(SimulatedInput::ChooseMenuItem(frame, entry->GetId()))
            << menu.utf8_string() << " > " << item.utf8_string();
    }

    // Sends a menu command straight to the window, as one queued before a
    // close arrives after it: no learner can choose it any more.
    void SendMenu(const wxString& menu, const wxString& item)
    {
        wxMenuItem* entry = MenuItem(menu, item);
        ASSERT_NE(entry, nullptr) << menu.utf8_string() << " > " << item.utf8_string();
        wxCommandEvent event(wxEVT_MENU, entry->GetId());
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    void WriteHints(const std::string& bytes) { ASSERT_TRUE(WriteBytes(home.Path() + "/hints.txt", bytes)); }
    // So many hints that every activation of a page (which shows the next one)
    // changes the hint shown.
    void WriteManyHints()
    {
        std::string bytes;
        for (int i = 1; i <= 50; ++i)
            bytes += "hint " + std::to_string(i) + "\n";
        WriteHints(bytes);
    }

    // Whether the learning clock runs: a second passes on the test's clock.
    bool ClockRuns()
    {
        const int64_t before = theData->GetSessionTime();
        clock.now += 1000;
        return theData->GetSessionTime() == before + 1000;
    }

    wxString CourseFile(const wxString& name) const { return home.DictFolder() + name + ".tml"; }

    TempHome home;
    FakeUserInterface ui;
    FakeCommandDialogs dialogs;
    TestLog log;
    MainFrame* frame = nullptr;
    HandTimeSource clock;

private:
    wxString m_oldCwd;
};
