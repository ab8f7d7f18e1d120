/*
 * Puts a single page of type Page on top of prepared course data and lets a test operate it like a
 * user would. SetUp fills settings, sound files and entries first, so the page finds them when a
 * test calls Build. Find and the click helpers need that page; the input helpers run the event
 * loop after sending, so handlers get a chance to run before the test checks anything.
 * CloseAndSave ends the window's life and reads back what was stored.
 */
#pragma once

#include "tests/gui/FirstStartSize.h"
#include "tests/support/DataTest.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

// A learning page in a frame of the test's own, in the room the main window
// gives it at first start, over a small course whose words all have a
// pronunciation file, driven by simulated mouse and keys.
template <typename Page>
class LearnPageFixture : public DataTest
{
protected:
    struct Entry
    {
        const char* word;
        const char* spelling;
        const char* native;
    };

    void SetUp() override
    {
        DataTest::SetUp();
        sounds = home.Path() + "/snd";
        wxFileName::Mkdir(sounds, 0755, wxPATH_MKDIR_FULL);
        data->SetSetting('s', "path", sounds, false);
        data->SetIntSetting('s', "file_layout", 1, false);
        data->SetIntSetting('s', "enabled", 1, false);
        AddCourse({{"haus", "haUs", "house"}, {"katze", "katse", "cat"}, {"hund", "", "dog"}});
        // A fixed seed makes std::rand give the same sequence in each test.
        std::srand(3);
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        // Destroy only queues a top-level window for deletion; the idle pass deletes it while the
        // data still exists.
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    void AddCourse(const std::vector<Entry>& entries)
    {
        for (const Entry& e : entries) {
            int word = data->FindWord(e.word);
            // A word already in the course only gains another native: adding {"haus", "", "home"}
            // after SetUp ignores the spelling and makes no second expression or sound file.
            if (word == -1) {
                word = Word(e.word, e.spelling);
                data->AddExpression(word, ToUtf8(wxString("ein ") + e.word), ToUtf8(wxString("a ") + e.native));
                WriteBytes(sounds + "/" + e.word + ".wav", "RIFF");
                soundOf[word] = sounds + "/" + e.word + ".wav";
            }
            Native(word, e.native);
        }
    }

    // Arguments are taken by value, so a Page that keeps a reference to one would outlive it.
    template <typename... Args> Page& Build(Args... args)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0));
        frame->SetClientSize(FirstStartPageSize());
        page = new Page(frame, wxID_ANY, args...);
        frame->Show();
        frame->Raise();
        // At least 100 ms (20 rounds of 5 ms), so that the window is on screen before clicks use
        // its coordinates.
        Settle(20);
        return *page;
    }

    template <typename T> T* Find(const char* name)
    {
        // A missing name and a wrong type T both give null; the test is marked failed but runs on,
        // so callers must still check the pointer.
        T* control = dynamic_cast<T*>(page->FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Lets the toolkit handle what the simulator sent.
    static void Settle(int rounds = 5)
    {
        for (int i = 0; i < rounds; ++i) {
            wxMilliSleep(5);
            wxTheApp->Yield(true);
        }
    }
    // Waits until done() or about two seconds have passed.
    static bool WaitFor(const std::function<bool()>& done, int milliseconds = 2000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done() && std::chrono::steady_clock::now() < end)
            Settle(1);
        // Asks once more, so a condition met in the last round counts; done must therefore bear
        // repeated calls.
        return done();
    }

    void ClickOn(wxWindow* window)
    {
        ASSERT_NE(window, nullptr);
        const wxRect rect = window->GetScreenRect();
        simulator.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
        Settle();
        simulator.MouseClick();
        Settle();
    }
    void Click(const char* name) { ClickOn(Find<wxWindow>(name)); }
    void Type(const wxString& text)
    {
        simulator.Text(text.utf8_str());
        Settle();
    }
    void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        simulator.Char(keyCode, modifiers);
        Settle();
    }

    NativeEntry EntryOf(int nativeId)
    {
        NativeEntry entry;
        data->GetNative(nativeId, entry);
        return entry;
    }
    wxString WordOf(int nativeId) { return FromUtf8(data->GetNativeWordText(nativeId)); }

    // Leaves only the given entries to learn.
    void OnlyToLearn(const std::vector<int>& ids)
    {
        const size_t slots = data->GetNativeSlots().size();
        // Ids start at 1, so 4 slots mean entries 1 to 3.
        for (size_t id = 1; id < slots; ++id)
            data->SetNativeToLearn(static_cast<int>(id), false);
        for (int id : ids)
            data->SetNativeToLearn(id, true);
    }

    // Closes the frame, saves the course and gives the text of its course file.
    std::string CloseAndSave()
    {
        if (frame)
            frame->Close(true);
        // Keeps TearDown from destroying the frame again; page is not reset and must not be used
        // from here on.
        frame = nullptr;
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(data->SaveCourse());
        const wxString path = data->GetDictFolder() + data->GetSetting('d', "file") + ".tml";
        wxFFileInputStream file(path);
        wxZipInputStream zip(file);
        // The caller owns the entry, and the call also moves the stream to its data, so the loop
        // below stops at the end of this first entry.
        std::unique_ptr<wxZipEntry> first(zip.GetNextEntry());
        EXPECT_TRUE(first);
        std::string text;
        char buffer[4096];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            text.append(buffer, zip.LastRead());
        return text;
    }

    // Deleted through Destroy or Close, never with delete; page is its child and goes with it.
    wxFrame* frame = nullptr;
    Page* page = nullptr;
    wxString sounds;
    // Keyed by word id, not native id.
    std::map<int, wxString> soundOf;
    wxUIActionSimulator simulator;
};
