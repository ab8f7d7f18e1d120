// Times the acrostic search on generated 100,000-word courses of three shapes
// and the dealing of Match's largest board. Run under a display (xvfb-run).
// Every figure is also given as a ratio to a floor measured in the same run:
// one walk over the course's usable words reading each word's text.
// Then the Games page entered on each tab in a small course whose one word to
// learn has 2 MB, as has its translation: the CPU of the start, painted,
// against a bound of 300 ms and against the same course with an ordinary word.
#include "bench/support/BenchApp.h"
#include "bench/support/BenchCourse.h"
#include "bench/support/BenchTiming.h"
#include "data/CData.h"
#include "games/GameMatch.h"
#include "games/WordGame.h"
#include "games/core/AcrosticPuzzle.h"
#include "games/core/GameWords.h"
#include "games/core/MatchBoard.h"
#include "bench/support/BenchRandom.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

enum class Shape { LowerCase, Capitalised, ManyLetters };

// 100,000 distinct words with one translation each, all to learn.
void GenerateShape(CData& data, Shape shape)
{
    BenchRandom rng{4242};
    int added = 0;
    while (added < 100000) {
        wxString text;
        if (shape == Shape::ManyLetters) {
            // Two to four characters out of 3,000 letters of one script.
            const int length = 2 + static_cast<int>(rng.Next() % 3);
            for (int i = 0; i < length; ++i)
                text += wxUniChar(0x4E00 + rng.Next() % 3000);
        } else {
            const int length = 3 + static_cast<int>(rng.Next() % 8);
            for (int i = 0; i < length; ++i)
                text += wxUniChar('a' + rng.Next() % 26);
            if (shape == Shape::Capitalised)
                text[0] = wxUniChar('A' + (text[0].GetValue() - 'a'));
        }
        int id = -1;
        if (data.AddWord(ToUtf8(text), id)) {
            data.AddNative(id, "n");
            ++added;
        }
    }
}

// The walk every search makes at least once: the usable words and their texts,
// in a shuffled order as the search sees them.
double Floor(CData& data)
{
    data.ShuffleWords();
    size_t sink = 0;
    const double ms = Milliseconds([&] {
        for (int id : UsableWordIds(data))
            sink += FromUtf8(data.GetWordText(id)).length();
    });
    if (sink == 0)
        std::printf("(empty course)\n");
    return ms;
}

// What one failing key candidate costs the search as first written: every row
// walks the usable words from the beginning of the order.
double PlainCandidateMs(CData& data, int candidates)
{
    data.ShuffleWords();
    int tried = 0;
    const double ms = Milliseconds([&] {
        for (int keyId = data.GetNextWord(true, -2); keyId != -1 && tried < candidates;
             keyId = data.GetNextWord(true, -2), ++tried) {
            const wxString key = FromUtf8(data.GetWordText(keyId));
            const size_t n = key.length();
            std::vector<int> rows;
            for (size_t i = 0; i < n; ++i) {
                int found = -1;
                for (int index = data.FindNextWordIndex(false, -1); index != -1 && found == -1;
                     index = data.FindNextWordIndex(false, index)) {
                    const int id = data.GetWordAt(index);
                    const wxString text = FromUtf8(data.GetWordText(id));
                    if (id != keyId && text[0] == key[i] && text.Last() == key[n - 1 - i] &&
                        std::find(rows.begin(), rows.end(), id) == rows.end())
                        found = id;
                }
                if (found == -1)
                    break;
                rows.push_back(found);
            }
        }
    });
    return ms / std::max(tried, 1);
}

void SearchShape(Shape shape, const char* name)
{
    CData data;
    theData = &data;
    GenerateShape(data, shape);
    const double floor = Floor(data);
    std::printf("\n%s: floor (one walk over the usable words) %.2f ms\n", name, floor);
    double total = 0;
    double worst = 0;
    int found = 0;
    const int searches = 10;
    for (int i = 0; i < searches; ++i) {
        std::srand(static_cast<unsigned>(i + 1));
        AcrosticPuzzle puzzle;
        const double ms = Milliseconds([&] { found += puzzle.Search(data) ? 1 : 0; });
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("    %d searches: %.2f ms each, slowest %.2f ms (%.1f x floor), %d found a puzzle\n", searches,
                total / searches, worst, worst / floor, found);
    if (found < searches) {
        const double each = PlainCandidateMs(data, 5);
        std::printf("    as first written: %.2f ms per key candidate (%.1f x floor), about %.1f hours for the "
                    "100,000 candidates of a search without a puzzle\n",
                    each, each / floor, each * 100000 / 3600000);
    }
    theData = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const wxString home = StartBenchApp(argc, argv);
    if (home.empty())
        return 1;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    SearchShape(Shape::LowerCase, "random lower-case words");
    SearchShape(Shape::Capitalised, "capitalised words");
    SearchShape(Shape::ManyLetters, "two to four letters of 3,000");

    {
        CData data;
        theData = &data;
        GenerateBenchCourse(data);
        const double floor = Floor(data);
        std::printf("\nMatch on the bench course (100,000 words, 200,000 entries): floor %.2f ms\n", floor);
        MatchBoard board;
        double worst = 0;
        for (int i = 0; i < 20; ++i)
            worst = std::max(worst, Milliseconds([&] { board.Deal(data, 25); }));
        std::printf("    dealing 25 pairs (display-free), slowest of 20: %.2f ms (%.2f x floor)\n", worst,
                    worst / floor);

        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 900));
        auto* game = new GameMatch(frame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(game, wxSizerFlags(1).Expand());
        frame->SetSizer(sizer);
        frame->Show();
        dynamic_cast<wxChoice*>(game->FindWindow("ID_CHOICE1"))->SetSelection(6);
        game->Start();
        double total = 0;
        worst = 0;
        const int boards = 20;
        for (int i = 0; i < boards; ++i) {
            const double ms = Milliseconds([&] { game->Start(); });
            total += ms;
            worst = std::max(worst, ms);
        }
        std::printf("    GameMatch::Start on \"5x10\": %.2f ms each, slowest %.2f ms (%.2f x floor)\n",
                    total / boards, worst, worst / floor);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        theData = nullptr;
    }
    {
        // A small course of known words and one word to learn: first an
        // ordinary one, then a word and a translation of 2 MB each.
        CData data;
        theData = &data;
        for (const char* text : {"apple", "pear", "plum", "cherry", "grape", "lemon", "melon", "peach"}) {
            int id = -1;
            data.AddWord(text, id);
            int nativeId = -1;
            data.AddNative(id, ToUtf8(wxString("the ") + text), nativeId);
            data.SetNativeToLearn(nativeId, false);
        }
        int plainId = -1;
        data.AddWord("ordinary", plainId);
        data.AddNative(plainId, "an ordinary translation");
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 900));
        auto* page = new WordGame(frame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, wxSizerFlags(1).Expand());
        frame->SetSizer(sizer);
        frame->Show();
        wxTheApp->Yield();
        wxAuiNotebook* games = nullptr;
        for (wxWindow* child : page->GetChildren()) {
            if (auto* notebook = dynamic_cast<wxAuiNotebook*>(child))
                games = notebook;
        }
        auto entering = [&](size_t tab) {
            games->ChangeSelection(tab);
            wxTheApp->Yield();
            return 1000 * BestOf(3, [&] {
                page->Start();
                page->Update();
                wxTheApp->Yield();
            });
        };
        std::vector<double> ordinary;
        for (size_t tab = 0; games != nullptr && tab < games->GetPageCount(); ++tab)
            ordinary.push_back(entering(tab));
        data.RemoveWord(plainId);
        AddMegabyteEntry(data, "huge");
        std::printf("\nthe Games page entered with a word and a translation of 2 MB each to learn, the CPU "
                    "painted\n");
        for (size_t tab = 0; games != nullptr && tab < games->GetPageCount(); ++tab) {
            const double ms = entering(tab);
            std::printf("    entering on %-10s %8.2f ms CPU, %6.1f x an ordinary word's %6.2f ms, %5.2f x the bound "
                        "of 300 ms%s\n",
                        games->GetPageText(tab).utf8_string().c_str(), ms, ms / ordinary[tab], ordinary[tab],
                        ms / 300, ms <= 300 ? "" : "  OVER");
        }
        frame->Destroy();
        wxTheApp->ProcessIdle();
        theData = nullptr;
    }
    EndBenchApp(home);
    return 0;
}
