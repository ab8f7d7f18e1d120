#pragma once

#include "app/CommandDialogs.h"
#include "app/MainFrame.h"
#include "data/CData.h"
#include "tests/gui/FakeCommandDialogs.h"
#include "tests/support/FakeUserInterface.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"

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

// A main window over a real CData in a fresh home folder, which is also the
// current folder; its dialogs and the data layer's messages are answered in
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
        theData = new CData;
        MainFrame::SetActivationProbe([this](const wxString& step) { steps.push_back(step); });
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
        MainFrame::SetActivationProbe(nullptr);
        wxSetWorkingDirectory(m_oldCwd);
        SetCommandDialogs(nullptr);
        SetUserInterface(nullptr);
        log.CheckNoUnexpectedErrors();
    }

    MainFrame& Build()
    {
        steps.clear();
        frame = new MainFrame(nullptr, wxID_ANY);
        constructionSteps.swap(steps);
        steps.clear();
        return *frame;
    }

    // Destroys the window without closing it, as a language switch does, and builds a new one.
    MainFrame& Rebuild()
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessIdle();
        steps.clear();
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
    wxString HintText() const { return Find<wxTextCtrl>("ID_TEXTCTRL1")->GetValue(); }
    wxString StatusCourse() const { return frame->GetStatusBar()->GetStatusText(1); }

    void Click(const wxString& buttonName)
    {
        wxButton* button = Find<wxButton>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    wxMenuItem* MenuItem(const wxString& menu, const wxString& item) const
    {
        const int id = frame->GetMenuBar()->FindMenuItem(menu, item);
        return id == wxNOT_FOUND ? nullptr : frame->GetMenuBar()->FindItem(id);
    }

    // Chooses a menu entry; a check item is toggled first, as a click does.
    void RunMenu(const wxString& menu, const wxString& item)
    {
        wxMenuItem* entry = MenuItem(menu, item);
        ASSERT_NE(entry, nullptr) << menu.utf8_string() << " > " << item.utf8_string();
        if (entry->IsCheckable())
            entry->Check(!entry->IsChecked());
        wxCommandEvent event(wxEVT_MENU, entry->GetId());
        event.SetInt(entry->IsCheckable() && entry->IsChecked() ? 1 : 0);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    void WriteHints(const std::string& bytes) { ASSERT_TRUE(WriteBytes(home.Path() + "/hints.txt", bytes)); }

    wxString CourseFile(const wxString& name) const { return home.DictFolder() + name + ".tml"; }

    TempHome home;
    FakeUserInterface ui;
    FakeCommandDialogs dialogs;
    TestLog log;
    MainFrame* frame = nullptr;
    // Activation steps since the window was built, and those during its construction.
    std::vector<wxString> steps;
    std::vector<wxString> constructionSteps;

private:
    wxString m_oldCwd;
};
