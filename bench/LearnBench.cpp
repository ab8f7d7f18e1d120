// Times the learning orders, the statistics, the choice lists and the
// activation of the multiple-choice page on the generated 100,000-word course.
// Run under a display (xvfb-run); every figure is also given as a ratio to a
// baseline measured in the same run.
#include "bench/support/BenchApp.h"
#include "bench/support/BenchCourse.h"
#include "bench/support/BenchTiming.h"
#include "data/CData.h"
#include "learn/WordList.h"
#include "widgets/ShownText.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Every ratio is divided by this, so it has to be measured before the first Report; until then it
// is 1.
double g_baseline = 1;

// ms is the total over all repeats. A total of 200 ms with repeat 20 and a baseline of 5 ms prints
// 10 ms each and 2.00 x baseline.
void Report(const char* what, double ms, int repeat = 1)
{
    std::printf("%-52s %10.2f ms total %10.3f ms each %8.2f x baseline\n", what, ms, ms / repeat,
                ms / repeat / g_baseline);
}

} // namespace

int main(int argc, char** argv)
{
    const wxString home = StartBenchApp(argc, argv);
    if (home.empty())
        return 1;
    {
        CData data;
        theData = &data;
        GenerateBenchCourse(data);
        // A fixed seed makes whatever draws from rand() repeat from run to run.
        std::srand(1);

        // Baseline: reading the text of every native entry once by id.
        size_t sink = 0;
        // The lengths are summed and later printed, so the compiler cannot drop the look-ups as
        // unused.
        g_baseline = Milliseconds([&] {
            for (int id = 1; id <= 200000; ++id)
                sink += data.GetNativeText(id).length();
        });
        // Line buffering shows each figure as soon as it is measured, even when the output goes to
        // a pipe or a file.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        std::printf("baseline: one look-up of each of the 200,000 entries: %.2f ms (%zu)\n\n", g_baseline, sink);

        for (int groups : {0, 1, 200}) {
            data.SetActiveGroups(ToUtf8(BenchGroupNames(groups)));
            WordStats stats;
            Report(wxString::Format("GetStats, %d active groups", groups).c_str(),
                   Milliseconds([&] { data.GetStats(stats); }));
            int count = 0;
            Report(wxString::Format("CountNativesToLearn, %d active groups", groups).c_str(),
                   Milliseconds([&] { count = data.CountNativesToLearn(); }));
            std::printf("    entries to learn: %d, active words: %d\n", count, stats.activeWords);
            // Shuffling starts a new order for the pass below, which asks for entries until
            // NextNative returns -1 and counts them.
            data.ShuffleNatives();
            int steps = 0;
            Report(wxString::Format("full pass of NextNative, %d active groups", groups).c_str(),
                   Milliseconds([&] {
                       while (data.NextNative(true) != -1)
                           ++steps;
                   }));
            std::printf("    questions in the pass: %d\n", steps);
        }

        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 800));
        auto* list = new wxListBox(frame, wxID_ANY);
        auto* page = new WordList(frame, wxID_ANY);
        frame->Show();

        for (int groups : {0, 1, 200}) {
            data.SetActiveGroups(ToUtf8(BenchGroupNames(groups)));
            std::printf("\n%d active groups\n", groups);
            data.ShuffleNatives();
            // The same question serves all four choice measurements of this round, so the
            // collecting and filling figures can be compared.
            const int asked = data.NextNative(true);
            const int word = data.GetNativeWordId(asked);
            Report("1,000 x CollectNativeChoices", Milliseconds([&] { data.CollectNativeChoices(word, asked, 8); }, 1000),
                   1000);
            // The rows as the page fills them, each text cut as it shows.
            const auto shown = ShownRows(list);
            // This fills a real list box, so its difference from the figure above is roughly the
            // cost of the widget and of cutting the texts.
            Report("1,000 x FillNativeChoices (list box)",
                   Milliseconds([&] { data.FillNativeChoices(list, word, asked, 8, shown); }, 1000), 1000);
            Report("1,000 x CollectWordChoices", Milliseconds([&] { data.CollectWordChoices(asked, 8); }, 1000), 1000);
            Report("1,000 x FillWordChoices (list box)",
                   Milliseconds([&] { data.FillWordChoices(list, asked, 8, shown); }, 1000), 1000);
            // Both modes of the page are timed. The inner timing of each Start finds the slowest
            // of the 20, which the mean alone would hide.
            for (int mode : {0, 1}) {
                double worst = 0;
                const double total = Milliseconds(
                    [&] {
                        const double one = Milliseconds([&] { page->Start(mode); });
                        worst = std::max(worst, one);
                    },
                    20);
                Report(wxString::Format("20 x WordList::Start(%d)", mode).c_str(), total, 20);
                std::printf("    slowest Start: %.2f ms\n", worst);
            }
        }
        // Destroy only marks a top-level window for deletion, and the idle processing carries it
        // out. Both come before theData is cleared, so the page goes while its course still
        // exists.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        theData = nullptr;
    }
    // Called after the block above has closed, so the course object is already destroyed when the
    // bench home is ended.
    EndBenchApp(home);
    return 0;
}
