// Times the Dictionary page on the generated 100,000-word course: the CPU its
// activation under each filter costs until the page is drawn and the toolkit
// is idle, against building the same list of strings and against a list box
// holding the same rows, and search keystrokes against the same walk reading
// the rows back out of the list control. Run under a display (xvfb-run).
#include "bench/support/BenchCourse.h"
#include "bench/support/BenchTiming.h"
#include "data/CData.h"
#include "dictionary/WordEdit.h"
#include "dictionary/WordRowList.h"
#include "dictionary/core/WordSearch.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>


#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kRuns = 3;
// The toolkit counts as idle once this long has passed without a round of
// events that cost a measurable amount of CPU.
const double kQuietSeconds = 0.3;
const double kBusyRoundSeconds = 0.001;

struct Cost
{
    double cpu = 0;  // until the last busy round of events
    double wall = 0; // the same moment on the clock
};

// Lets the toolkit draw and do its idle work; returns the moment the last
// round of events that cost anything ended.
Cost SettleSince(double cpuStart, double wallStart)
{
    Cost cost{CpuSeconds() - cpuStart, WallSeconds() - wallStart};
    double quietSince = WallSeconds();
    while (WallSeconds() - quietSince < kQuietSeconds) {
        const double before = CpuSeconds();
        wxYield();
        wxTheApp->ProcessIdle();
        const double after = CpuSeconds();
        if (after - before > kBusyRoundSeconds) {
            cost = {after - cpuStart, WallSeconds() - wallStart};
            quietSince = WallSeconds();
        }
        wxMilliSleep(1);
    }
    return cost;
}

template <class F> Cost BestUntilIdle(int runs, F run)
{
    return BestUntilIdle(runs, [] {}, run);
}

// As above, with prepare run before each timed run and not timed.
template <class P, class F> Cost BestUntilIdle(int runs, P prepare, F run)
{
    Cost best{1e9, 1e9};
    for (int i = 0; i < runs; ++i) {
        prepare();
        SettleSince(CpuSeconds(), WallSeconds());
        const double cpu = CpuSeconds();
        const double wall = WallSeconds();
        run();
        const Cost cost = SettleSince(cpu, wall);
        best.cpu = std::min(best.cpu, cost.cpu);
        best.wall = std::min(best.wall, cost.wall);
    }
    return best;
}

// The search rule walking the list control itself, as a page without its
// own copy of the rows would have to.
int FindInControl(const wxListCtrl* list, const wxString& text)
{
    WordSearch rows;
    std::vector<wxString> texts;
    texts.reserve(static_cast<size_t>(list->GetItemCount()));
    for (long i = 0; i < list->GetItemCount(); ++i)
        texts.push_back(list->GetItemText(i));
    rows.Assign(std::move(texts));
    return rows.Find(text);
}

// A list box filled with rows, shown alone in a frame of the page's size.
struct BareList
{
    BareList()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bare list", wxDefaultPosition, wxSize(900, 800));
        list = new wxListBox(frame, wxID_ANY);
        frame->Show();
    }
    ~BareList() { frame->Destroy(); }
    void Fill(const wxArrayString& rows)
    {
        list->Freeze();
        list->Clear();
        list->Append(rows);
        list->Thaw();
    }
    wxFrame* frame = nullptr;
    wxListBox* list = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    // A plain application object, so that the toolkit opens the display.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    {
        CData data;
        theData = &data;
        GenerateBenchCourse(data);

        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 800));
        auto* page = new WordEdit(frame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        SettleSince(CpuSeconds(), WallSeconds());
        auto* filter = dynamic_cast<wxChoice*>(page->FindWindow("ID_CHOICE1"));
        auto* search = dynamic_cast<wxTextCtrl*>(page->FindWindow("ID_TEXTCTRL1"));
        auto* words = dynamic_cast<WordRowList*>(page->FindWindow("ID_LISTBOX1"));
        if (filter == nullptr || search == nullptr || words == nullptr)
            return 1;

        // The floor: the rows of the first filter as the list's strings.
        wxArrayString rows;
        const double floor = BestOf(kRuns, [&] {
            rows.clear();
            for (const ListItem& item : data.CollectWordList(1))
                rows.push_back(item.text);
        });
        std::printf("course: %zu words; building the %zu strings of filter All: %.1f ms CPU (floor)\n",
                    data.CollectWordList(0).size(), rows.size(), floor * 1000);
        {
            BareList bare;
            const Cost fill = BestUntilIdle(1, [&] { bare.Fill(rows); });
            std::printf("filling a bare list box until drawn and idle: %.1f ms CPU (%.1fx floor), %.1f ms wall\n",
                        fill.cpu * 1000, fill.cpu / floor, fill.wall * 1000);
        }
        static const char* const names[] = {"All", "In Use", "Not In Use", "W/O Translation"};
        for (int f = 0; f < 4; ++f) {
            filter->SetSelection(f);
            const double collect = BestOf(kRuns, [&] { data.CollectWordList(f + 1); });
            // After a change elsewhere (here: another filter's rows), and a
            // visit that finds the same rows.
            const Cost refill = BestUntilIdle(
                kRuns,
                [&] {
                    filter->SetSelection(f == 0 ? 1 : 0);
                    page->Reload();
                    filter->SetSelection(f);
                },
                [&] { page->Reload(); });
            const Cost revisit = BestUntilIdle(kRuns, [&] { page->Reload(); });
            std::printf("activation, %-16s %6u rows, until drawn and idle: refilled %7.1f ms CPU (%.1fx floor), "
                        "%7.1f ms wall; rows unchanged %6.1f ms CPU (%.1fx floor); collecting the rows alone %.1f "
                        "ms\n",
                        names[f], static_cast<unsigned>(words->GetItemCount()), refill.cpu * 1000, refill.cpu / floor, refill.wall * 1000,
                        revisit.cpu * 1000, revisit.cpu / floor, collect * 1000);
        }

        filter->SetSelection(0);
        page->Reload();
        // Keystrokes as typed: the walk covers every row each time; the last
        // text shares only its beginning with any row.
        const wxString typed = "zevimi9999x";
        std::vector<double> strokes;
        for (size_t n = 1; n <= typed.length(); ++n) {
            search->ChangeValue(wxEmptyString);
            const wxString text = typed.Left(n);
            strokes.push_back(BestOf(
                kRuns,
                [&] {
                    search->ChangeValue(wxEmptyString);
                    search->SetValue(text);
                },
                WallSeconds));
        }
        const double worst = *std::max_element(strokes.begin(), strokes.end());
        double sum = 0;
        for (double s : strokes)
            sum += s;
        WordSearch copy;
        copy.Assign(std::vector<wxString>(rows.begin(), rows.end()));
        const double walkCopy = BestOf(kRuns, [&] { copy.Find(typed); }, WallSeconds);
        const double showWord = BestOf(kRuns, [&] { page->ShowWord(); }, WallSeconds);
        std::printf("of which the walk over the page's copy: %.2f ms; showing the word: %.2f ms\n", walkCopy * 1000,
                    showWord * 1000);
        const double walkControl = BestOf(1, [&] { FindInControl(words, typed); }, WallSeconds);
        std::printf("search keystroke (walk, select, show), %zu keystrokes: mean %.2f ms, worst %.2f ms; "
                    "the same walk reading the list control: %.1f ms (%.0fx the worst keystroke)\n",
                    strokes.size(), sum / strokes.size() * 1000, worst * 1000, walkControl * 1000,
                    walkControl / worst);
        std::printf("selected after the last keystroke: %s\n", page->GetSelectedWordText().utf8_str().data());

        frame->Destroy();
        wxTheApp->ProcessIdle();
        theData = nullptr;
    }
    wxEntryCleanup();
    return 0;
}
