#pragma once

#include "dictionary/WordEdit.h"
#include "dictionary/WordRowList.h"
#include "tests/gui/DialogQuestions.h"
#include "tests/gui/MessageAnswer.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/TextAnswer.h"
#include "tests/support/DataTest.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

// The Dictionary page in a frame of the test's own, with helpers that drive
// its controls as the user would and read them back.
class WordEditPage : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        SetUserInterface(&questions);
        frame = new wxFrame(nullptr, wxID_ANY, "dictionary", wxDefaultPosition, wxSize(900, 800));
        page = new WordEdit(frame, wxID_ANY);
        // The word list is clicked as the learner clicks it.
        ASSERT_TRUE(SimulatedInput::ShowWindow(frame));
    }

    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    DialogQuestions questions{ui};

    // A word with its translations; the ones named in known are known.
    int AddWord(const wxString& text, const std::vector<wxString>& natives = {},
                const std::vector<wxString>& known = {})
    {
        int word = -1;
        data->AddWord(ToUtf8(text), word);
        for (const wxString& native : natives) {
            int id = -1;
            data->AddNative(word, ToUtf8(native), id);
            for (const wxString& k : known) {
                if (k == native)
                    data->SetNativeToLearn(id, false);
            }
        }
        return word;
    }

    template <typename T> T* Find(const char* name)
    {
        T* control = dynamic_cast<T*>(page->FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    wxTextCtrl* Search() { return Find<wxTextCtrl>("ID_TEXTCTRL1"); }
    wxChoice* Filter() { return Find<wxChoice>("ID_CHOICE1"); }
    WordRowList* Words() { return Find<WordRowList>("ID_LISTBOX1"); }
    wxCheckBox* WordInUse() { return Find<wxCheckBox>("ID_CHECKBOX1"); }
    wxTextCtrl* Spelling() { return Find<wxTextCtrl>("ID_TEXTCTRL2"); }
    wxCheckListBox* Groups() { return Find<wxCheckListBox>("ID_CHECKLISTBOX1"); }
    wxListBox* Translations() { return Find<wxListBox>("ID_LISTBOX2"); }
    wxCheckBox* TranslationInUse() { return Find<wxCheckBox>("ID_CHECKBOX2"); }
    wxSpinCtrl* Right() { return Find<wxSpinCtrl>("ID_SPINCTRL1"); }
    wxSpinCtrl* Wrong() { return Find<wxSpinCtrl>("ID_SPINCTRL2"); }
    wxListBox* Expressions() { return Find<wxListBox>("ID_LISTBOX3"); }

    static std::vector<wxString> Rows(wxControlWithItems* list)
    {
        std::vector<wxString> rows;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            rows.push_back(list->GetString(i));
        return rows;
    }
    static std::vector<wxString> Checked(wxCheckListBox* list)
    {
        std::vector<wxString> names;
        for (unsigned i = 0; i < list->GetCount(); ++i) {
            if (list->IsChecked(i))
                names.push_back(list->GetString(i));
        }
        return names;
    }
    // The rows as the word list shows them.
    static std::vector<wxString> Rows(WordRowList* list)
    {
        std::vector<wxString> rows;
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i));
        return rows;
    }
    static wxString Selected(WordRowList* list)
    {
        const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        return row < 0 ? wxString("<none>") : list->GetItemText(row);
    }
    static int IdAt(WordRowList* list, int row) { return list->GetRowId(row); }
    static int IdAt(wxListBox* list, int row)
    {
        return static_cast<int>(reinterpret_cast<intptr_t>(list->GetClientData(static_cast<unsigned>(row))));
    }
    static wxString Selected(wxListBox* list)
    {
        const int row = list->GetSelection();
        return row == wxNOT_FOUND ? wxString("<none>") : list->GetString(static_cast<unsigned>(row));
    }

    // An event made by hand, for the group ticks that no click gives yet.
    void Send(wxWindow* control, wxEventType type, int value = 0)
    {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        event.SetInt(value);
        control->GetEventHandler()->ProcessEvent(event);
    }
    // The learner's clicks, choices and edits, on the page as it is shown. A
    // button that takes clicks must have handled this one; a disabled one
    // takes it as the learner's click, without effect.
    void Click(const char* name)
    {
        wxButton* button = Find<wxButton>(name);
        ASSERT_NE(button, nullptr) << name;
        ExpectOnScreen(button);
        if (button->IsEnabled())
            EXPECT_TRUE(SimulatedInput::ClickButton(button)) << name;
        else
            SimulatedInput::Click(button);
    }
    void ChooseFilter(int position)
    {
        ExpectOnScreen(Filter());
        EXPECT_TRUE(SimulatedInput::Choose(Filter(), position)) << position;
    }
    void SelectRow(wxListBox* list, int row)
    {
        WaitPastDoubleClick();
        EXPECT_TRUE(SimulatedInput::ClickRow(list, row)) << row;
        lastClick = std::chrono::steady_clock::now();
        EXPECT_TRUE(SimulatedInput::WaitUntil([&] { return list->GetSelection() == row; })) << row;
    }
    // A control clicked must lie inside the frame's client area, or the click
    // would land elsewhere.
    void ExpectOnScreen(wxWindow* control)
    {
        const wxRect client(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
        EXPECT_TRUE(client.Contains(SimulatedInput::CentreOf(control))) << control->GetName();
    }
    // Where the word list shows row, scrolled into view, on the screen.
    wxPoint RowPoint(long row)
    {
        WordRowList* list = Words();
        list->EnsureVisible(row);
        SimulatedInput::Settle(30);
        wxRect rect;
        EXPECT_TRUE(list->GetItemRect(row, rect)) << row;
        return list->ClientToScreen(wxPoint(rect.x + rect.width / 3, rect.y + rect.height / 2));
    }
    // Apart from the clicks before: two clicks in a row make a double click,
    // and three within twice that time a triple click.
    void WaitPastDoubleClick()
    {
        const auto apart = std::chrono::milliseconds(2 * wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 50);
        const auto since = std::chrono::steady_clock::now() - lastClick;
        if (since < apart)
            SimulatedInput::Settle(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(apart - since).count()));
    }
    void SelectRow(WordRowList* list, long row)
    {
        WaitPastDoubleClick();
        SimulatedInput::ClickAt(RowPoint(row));
        lastClick = std::chrono::steady_clock::now();
        EXPECT_TRUE(SimulatedInput::WaitUntil([&] { return list->GetSelection() == row; })) << row;
    }
    void SelectWord(const wxString& text)
    {
        const std::vector<wxString> rows = Rows(Words());
        const auto at = std::find(rows.begin(), rows.end(), text);
        ASSERT_NE(at, rows.end()) << text;
        SelectRow(Words(), at - rows.begin());
    }
    void DoubleClick(WordRowList* list)
    {
        WaitPastDoubleClick();
        SimulatedInput::MoveTo(RowPoint(list->GetSelection()));
        wxUIActionSimulator().MouseDblClick();
        lastClick = std::chrono::steady_clock::now();
        SimulatedInput::Settle(80);
    }
    void DoubleClick(wxListBox* list)
    {
        WaitPastDoubleClick();
        EXPECT_TRUE(SimulatedInput::ClickRow(list, list->GetSelection(), true));
        lastClick = std::chrono::steady_clock::now();
    }
    // Clicks the box; it must show the other state first.
    void Tick(wxCheckBox* box, bool state)
    {
        ASSERT_NE(box->GetValue(), state) << box->GetName();
        ExpectOnScreen(box);
        SimulatedInput::Click(box);
    }
    void Spin(wxSpinCtrl* spin, int value)
    {
        ExpectOnScreen(spin);
        SimulatedInput::EnterNumber(spin, value);
    }
    // Types text at the end of a box, a key at a time: every key is one change.
    void Type(wxTextCtrl* box, const char* text)
    {
        ExpectOnScreen(box);
        SimulatedInput::TypeAtEnd(box, text);
    }
    // Types text over the box's whole text; an empty text deletes it.
    void TypeOver(wxTextCtrl* box, const char* text)
    {
        ExpectOnScreen(box);
        SimulatedInput::TypeOver(box, text);
    }

    // Lets the toolkit lay out and draw, which scrolling needs.
    static void Settle()
    {
        for (int i = 0; i < 20; ++i) {
            wxMilliSleep(5);
            wxYield();
        }
    }

    NativeEntry Entry(int nativeId)
    {
        NativeEntry entry;
        EXPECT_TRUE(data->GetNative(nativeId, entry));
        return entry;
    }

    wxFrame* frame = nullptr;
    WordEdit* page = nullptr;
    std::chrono::steady_clock::time_point lastClick;
};
