// Times one step of the Learn page, one turn of a card, one keystroke of the
// Spelling page on a 40-character word and one activation of the Progress page
// on the generated 100,000-word course, each against a frame (16 ms). Run under
// a display (xvfb-run); every figure is also given as a ratio to a baseline
// measured in the same run.
#include "bench/support/BenchCourse.h"
#include "data/CData.h"
#include "learn/WordCard.h"
#include "learn/WordLearn.h"
#include "learn/WordProgress.h"
#include "learn/WordSpell.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

double g_baseline = 1;

// Runs work repeat times; reports the mean and the slowest run.
void Measure(const char* what, int repeat, const std::function<void()>& work)
{
    double total = 0;
    double worst = 0;
    for (int i = 0; i < repeat; ++i) {
        const double one = Milliseconds(work);
        total += one;
        worst = std::max(worst, one);
    }
    const double mean = total / repeat;
    std::printf("%-58s %8.3f ms each, slowest %8.3f ms %7.2f x baseline %s\n", what, mean, worst, mean / g_baseline,
                worst <= 16 ? "" : "  OVER A FRAME");
}

void Press(wxWindow* page, const char* name)
{
    wxWindow* button = page->FindWindow(name);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

wxString Groups(int count)
{
    wxString names;
    for (int i = 0; i < count; ++i)
        names += wxString::Format("group%03d;", i);
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/tarmelo-bench-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (home == nullptr)
        return 1;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxSetEnv("HOME", home);
    {
        CData data;
        theData = &data;
        GenerateBenchCourse(data);
        // One word of 40 characters for the Spelling page, alone in its group.
        const wxString longWord = "abcdefghij klmnopqrst uvwxyzabcd efghijklm";
        int longId = -1;
        data.AddWord(longWord.Left(40), longId);
        data.AddNative(longId, "the long one");
        data.SetWordGroup(longId, "long", true);
        std::srand(1);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);

        size_t sink = 0;
        g_baseline = Milliseconds([&] {
            for (int id = 1; id <= 200000; ++id)
                sink += data.GetNativeText(id).length();
        });
        std::printf("baseline: one look-up of each of the 200,000 entries: %.2f ms (%zu)\n\n", g_baseline, sink);

        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
        auto* notebook = new wxNotebook(frame, wxID_ANY);
        auto* progress = new WordProgress(notebook, wxID_ANY);
        auto* learn = new WordLearn(notebook, wxID_ANY);
        auto* cards = new WordCard(notebook, wxID_ANY);
        auto* spell = new WordSpell(notebook, wxID_ANY);
        notebook->AddPage(progress, "Progress");
        notebook->AddPage(learn, "Learn");
        notebook->AddPage(cards, "Cards");
        notebook->AddPage(spell, "Spelling");
        frame->Show();
        wxTheApp->Yield();

        for (int groups : {0, 1, 200}) {
            data.SetActiveGroups(Groups(groups));
            std::printf("%d active groups\n", groups);
            Measure("Progress activation (GetStats included)", 10, [&] { progress->UpdateStats(); });
            learn->Start();
            Measure("Learn step (Next)", 200, [&] { Press(learn, "ID_BUTTON2"); });
            cards->Start();
            Measure("Cards turn (Opposite)", 200, [&] { Press(cards, "ID_BUTTON3"); });
            Measure("Cards step (Next)", 200, [&] { Press(cards, "ID_BUTTON4"); });
        }

        data.SetActiveGroups("long;");
        std::printf("the 40-character word's group active\n");
        spell->Start();
        auto* box = dynamic_cast<wxTextCtrl*>(spell->FindWindow("ID_TEXTCTRL1"));
        const wxString target = data.GetWordText(longId);
        int next = 0;
        Measure("Spelling keystroke, right letter (40 letters, then again)", 400, [&] {
            if (next == static_cast<int>(target.length())) {
                box->ChangeValue(wxEmptyString);
                next = 0;
            }
            box->SetValue(target.Left(++next));
        });
        Measure("Spelling keystroke, wrong letter at 39 letters", 200, [&] { box->SetValue(target.Left(39) + "#"); });
        Measure("Spelling keystroke, help at 39 letters", 200, [&] { box->SetValue(target.Left(39) + " "); });
        // One entry to learn among 200,000: every step walks the whole order round.
        learn->Start();
        Measure("Learn step, one entry to learn in the course", 50, [&] { Press(learn, "ID_BUTTON2"); });

        // Nothing to learn: ticks and clicks must not walk the whole course.
        data.SetActiveGroups("long;");
        data.SetNativeToLearn(data.FindNative(longId, "the long one"), false);
        learn->Start();
        Measure("Learn step with nothing to learn", 200, [&] { Press(learn, "ID_BUTTON2"); });

        frame->Destroy();
        wxTheApp->ProcessIdle();
        theData = nullptr;
    }
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
