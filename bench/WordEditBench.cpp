// Times the Dictionary page on the generated 100,000-word course: its
// activation under each filter against filling a bare list box with the same
// rows, and search keystrokes against the same walk reading the rows back
// out of the list control. Run under a display (xvfb-run).
#include "bench/support/BenchCourse.h"
#include "data/CData.h"
#include "dictionary/WordEdit.h"
#include "dictionary/core/WordSearch.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const int kRuns = 5;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class F> double BestSeconds(int runs, F run)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const double start = Now();
        run();
        best = std::min(best, Now() - start);
    }
    return best;
}

// The search rule walking the list control itself, as a page without its
// own copy of the rows would have to.
int FindInControl(const wxListBox* list, const wxString& text)
{
    WordSearch rows;
    std::vector<wxString> texts;
    texts.reserve(list->GetCount());
    for (unsigned i = 0; i < list->GetCount(); ++i)
        texts.push_back(list->GetString(i));
    rows.Assign(std::move(texts));
    return rows.Find(text);
}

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
        auto* bare = new wxListBox(frame, wxID_ANY);
        frame->Show();
        wxYield();
        auto* filter = dynamic_cast<wxChoice*>(page->FindWindow("ID_CHOICE1"));
        auto* search = dynamic_cast<wxTextCtrl*>(page->FindWindow("ID_TEXTCTRL1"));
        auto* words = dynamic_cast<wxListBox*>(page->FindWindow("ID_LISTBOX1"));
        if (filter == nullptr || search == nullptr || words == nullptr)
            return 1;

        const double fillBare = BestSeconds(kRuns, [&] { data.FillWordList(bare, 1); });
        std::printf("course: %zu words; fill a bare list box with filter 1: %8.1f ms (baseline)\n",
                    data.CollectWordList(0).size(), fillBare * 1000);
        static const char* const names[] = {"All", "In Use", "Not In Use", "W/O Translation"};
        for (int f = 0; f < 4; ++f) {
            filter->SetSelection(f);
            const double collect = BestSeconds(kRuns, [&] { data.CollectWordList(f + 1); });
            const double reload = BestSeconds(kRuns, [&] { page->Reload(); });
            std::printf("Reload, %-16s %6u rows: %8.1f ms (%.2fx baseline; collecting the rows alone %.1f ms)\n",
                        names[f], words->GetCount(), reload * 1000, reload / fillBare, collect * 1000);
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
            strokes.push_back(BestSeconds(kRuns, [&] {
                search->ChangeValue(wxEmptyString);
                search->SetValue(text);
            }));
        }
        const double worst = *std::max_element(strokes.begin(), strokes.end());
        double sum = 0;
        for (double s : strokes)
            sum += s;
        WordSearch copy;
        {
            std::vector<wxString> texts;
            data.FillWordList(bare, 1, texts);
            copy.Assign(std::move(texts));
        }
        const double walkCopy = BestSeconds(kRuns, [&] { copy.Find(typed); });
        const double showWord = BestSeconds(kRuns, [&] { page->ShowWord(); });
        std::printf("of which the walk over the page's copy: %.2f ms; showing the word: %.2f ms\n", walkCopy * 1000,
                    showWord * 1000);
        const double walkControl = BestSeconds(1, [&] { FindInControl(words, typed); });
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
