// Times one step of the Learn page, one turn of a card, one keystroke of the
// Spelling page on a 40-character word and one activation of the Progress page
// on the generated 100,000-word course, each against a frame (16 ms). Run under
// a display (xvfb-run); every figure is also given as a ratio to a baseline
// measured in the same run.
//
// Then each page showing a word and a translation of 2 MB each: the CPU of a
// step or an activation, painted, against a bound of 300 ms and against an
// ordinary entry of the same course; and once, for comparison, the word
// wrapped and shown whole on Learn's button.
//
// Then the real main window at its first-start size: the process's CPU time
// for a question, step or keystroke given with the mouse and keys through the
// X server, the pointer moving as a learner's does, everything the toolkit
// draws and lays out afterwards included; each against the data work of one
// question measured in the same run.
//
// With the overlay scrollbars of GTK a question cost about 45 ms of CPU for
// every pointer move over the scrolled page (113 ms a question, 9 x the data
// work); with plain scrollbars 19-24 ms (about 1.5-2 x), on a loaded machine.
// The desktop's hover and press fades add CPU after a click has taken effect
// (a question 60-75 ms with them, 14-21 ms without); the click's own work,
// timed in the first part, stays well inside a frame. What the learner waits
// for is timed too: from each click to the first frame the window paints
// after the click was handled, in wall time and in the CPU spent meanwhile
// (about 8 ms and 6-7 ms of CPU a click, 13 ms of CPU a question).
#include "app/MainFrame.h"
#include "bench/support/BenchApp.h"
#include "bench/support/BenchCourse.h"
#include "bench/support/BenchTiming.h"
#include "data/CData.h"
#include "learn/WordCard.h"
#include "learn/WordLearn.h"
#include "learn/WordList.h"
#include "learn/WordProgress.h"
#include "learn/WordSpell.h"
#include "widgets/WrapTextToWidth.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/notebook.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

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

double CpuMilliseconds()
{
    return CpuSeconds() * 1000;
}

// Lets the toolkit handle input, layout, painting and animations for a while.
void RunLoop(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

wxPoint CentreOf(wxWindow* window, int y = -1)
{
    const wxSize size = window->GetClientSize();
    return window->ClientToScreen(wxPoint(size.x / 2, y < 0 ? size.y / 2 : y));
}

// Each of the learner's actions in one round moves the pointer to its place
// and clicks or types; the CPU of the whole round, settling included, less
// what the waiting loop itself costs when nothing happens.
void MeasureWindow(const char* what, double floor, int rounds, const std::function<void(int)>& round)
{
    RunLoop(300);
    const auto idleWall = std::chrono::steady_clock::now();
    const double idleStart = CpuMilliseconds();
    RunLoop(1000);
    const std::chrono::duration<double, std::milli> idleSpan = std::chrono::steady_clock::now() - idleWall;
    const double idleRate = (CpuMilliseconds() - idleStart) / idleSpan.count();
    const double start = CpuMilliseconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        round(i);
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    const double gross = (CpuMilliseconds() - start) / rounds;
    const double each = gross - idleRate * wall.count() / rounds;
    std::printf("%-52s %7.2f ms CPU each %6.2f x data work (gross %6.2f, waiting loop %4.1f%%)\n", what, each,
                each / floor, gross, idleRate * 100);
}

// Notes when the window's frame clock has painted a frame after the input
// it waits for was handled.
class FramePainted
{
public:
    explicit FramePainted(wxWindow* top)
        : m_clock(gtk_widget_get_frame_clock(static_cast<GtkWidget*>(top->GetHandle())))
    {
        m_handler = g_signal_connect(m_clock, "after-paint", G_CALLBACK(&FramePainted::AfterPaint), this);
    }
    ~FramePainted() { g_signal_handler_disconnect(m_clock, m_handler); }
    FramePainted(const FramePainted&) = delete;
    FramePainted& operator=(const FramePainted&) = delete;

    void Handled() { m_handled = true; }
    void Reset() { m_handled = m_painted = false; }
    bool Painted() const { return m_painted; }
    double paintWall = 0;
    double paintCpu = 0;

private:
    static void AfterPaint(GdkFrameClock*, gpointer self)
    {
        auto* watch = static_cast<FramePainted*>(self);
        if (!watch->m_handled || watch->m_painted)
            return;
        watch->paintWall = WallSeconds() * 1000;
        watch->paintCpu = CpuMilliseconds();
        watch->m_painted = true;
    }

    GdkFrameClock* m_clock;
    gulong m_handler = 0;
    bool m_handled = false;
    bool m_painted = false;
};

struct ClickCost
{
    double wall = 0;
    double cpu = 0;
};

// Moves the pointer to point, lets it rest, clicks, and times the click up
// to the first frame painted once target has handled an event of type.
ClickCost ClickToFrame(FramePainted& frame, const wxPoint& point, wxEvtHandler* target,
                       const wxEventTypeTag<wxCommandEvent>& type)
{
    wxUIActionSimulator input;
    input.MouseMove(point);
    RunLoop(40);
    auto handled = [&](wxCommandEvent& event) {
        frame.Handled();
        event.Skip();
    };
    target->Bind(type, handled);
    frame.Reset();
    // The simulator waits for the server before it sends the release; the
    // window sees neither the press nor the release until the loop runs
    // again, so the click starts here.
    input.MouseClick();
    const double wall = WallSeconds() * 1000;
    const double cpu = CpuMilliseconds();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!frame.Painted() && std::chrono::steady_clock::now() < end)
        wxTheApp->Yield(true);
    target->Unbind(type, handled);
    ClickCost cost;
    if (frame.Painted()) {
        cost.wall = frame.paintWall - wall;
        cost.cpu = frame.paintCpu - cpu;
    }
    return cost;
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
        // One word of 40 characters for the Spelling page, alone in its group.
        const wxString longWord = "abcdefghij klmnopqrst uvwxyzabcd efghijklm";
        int longId = -1;
        data.AddWord(ToUtf8(longWord.Left(40)), longId);
        data.AddNative(longId, "the long one");
        data.SetWordGroup(longId, "long", true);
        std::srand(1);
        std::setvbuf(stdout, nullptr, _IOLBF, 0);

        size_t sink = 0;
        g_baseline = Milliseconds([&] {
            for (int id = 1; id <= 200000; ++id)
                sink += FromUtf8(data.GetNativeText(id)).length();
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
        auto* choices = new WordList(notebook, wxID_ANY);
        notebook->AddPage(choices, "For => Nat");
        frame->Show();
        wxTheApp->Yield();

        for (int groups : {0, 1, 200}) {
            data.SetActiveGroups(ToUtf8(BenchGroupNames(groups)));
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
        const wxString target = FromUtf8(data.GetWordText(longId));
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

        // A word and a translation of 2 MB each, the only entry to learn: the
        // CPU of each showing, painted, against 300 ms and against the same
        // showing of an ordinary entry, alone in its group likewise (the
        // page walks the whole order for it and the wrong answers).
        const int hugeId = AddMegabyteEntry(data, "huge");
        int plainId = -1;
        data.AddWord("ordinary", plainId);
        data.AddNative(plainId, "an ordinary translation");
        data.SetWordGroup(plainId, "plain", true);
        struct Showing
        {
            const char* what;
            wxWindow* page;
            std::function<void()> start;
            std::function<void()> show;
        };
        const Showing showings[] = {
            {"Learn step (Next)", learn, [&] { learn->Start(); }, [&] { Press(learn, "ID_BUTTON2"); }},
            {"Cards step (Next)", cards, [&] { cards->Start(); }, [&] { Press(cards, "ID_BUTTON4"); }},
            {"Cards turn (Opposite)", cards, [&] { cards->Start(); }, [&] { Press(cards, "ID_BUTTON3"); }},
            {"For => Nat activation", choices, [] {}, [&] { choices->Start(0); }},
            {"Nat => For activation", choices, [] {}, [&] { choices->Start(1); }},
            {"Spelling activation", spell, [] {}, [&] { spell->Start(); }},
        };
        auto cpuOfShowing = [&](const Showing& showing) {
            notebook->SetSelection(static_cast<size_t>(notebook->FindPage(showing.page)));
            showing.start();
            wxTheApp->Yield();
            return 1000 * BestOf(3, [&] {
                showing.show();
                showing.page->Update();
                wxTheApp->Yield();
            });
        };
        std::printf("\na word and a translation of 2 MB each, the CPU of one showing, painted\n");
        for (const Showing& showing : showings) {
            data.SetActiveGroups("plain;");
            const double ordinary = cpuOfShowing(showing);
            data.SetActiveGroups("huge;");
            const double huge = cpuOfShowing(showing);
            std::printf("%-32s %8.2f ms CPU, %6.1f x an ordinary entry's %6.2f ms, %5.2f x the bound of 300 ms%s\n",
                        showing.what, huge, huge / ordinary, ordinary, huge / 300, huge <= 300 ? "" : "  OVER");
        }
        // What one showing cost when the button wrapped and showed the whole word.
        notebook->SetSelection(static_cast<size_t>(notebook->FindPage(learn)));
        auto* wordButton = dynamic_cast<wxButton*>(learn->FindWindow("ID_BUTTON4"));
        const wxString whole = FromUtf8(data.GetWordText(hugeId));
        const double uncut = 1000 * BestOf(1, [&] {
            wxString text = whole;
            WrapTextToWidth(text, wordButton);
            wordButton->SetLabelText(text);
            learn->Update();
            wxTheApp->Yield();
        });
        std::printf("%-32s %8.2f ms CPU\n", "the word shown uncut on Learn", uncut);
        data.RemoveWord(hugeId);
        data.RemoveWord(plainId);
        data.SetActiveGroups("");

        frame->Destroy();
        wxTheApp->ProcessIdle();

        data.SetActiveGroups("");
        // The data work of one multiple-choice question: the next entry, the
        // one after it, eight choices and the expressions of the answer.
        const double floor = Milliseconds([&] {
            for (int i = 0; i < 100; ++i) {
                const int entry = data.NextNative(true);
                data.NextNative(false);
                const int word = data.GetNativeWordId(entry);
                sink += data.CollectNativeChoices(word, entry, 8).size();
                sink += data.CollectExpressionList(word).size();
            }
        }) / 100;
        std::printf("\nthe main window at its first size; data work of one question: %.3f ms (%zu)\n", floor, sink);
        auto* mainFrame = new MainFrame(nullptr, wxID_ANY);
        mainFrame->Show();
        mainFrame->Raise();
        RunLoop(1000);
        auto* book = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", mainFrame));
        wxUIActionSimulator input;
        auto clickAt = [&](const wxPoint& point, int settle) {
            input.MouseMove(point);
            RunLoop(40);
            input.MouseClick();
            RunLoop(settle);
        };
        auto onPage = [&](int index, const char* name) { return book->GetPage(index)->FindWindow(name); };
        for (int index : {3, 4}) {
            book->SetSelection(index);
            RunLoop(500);
            auto* choices = dynamic_cast<wxListBox*>(onPage(index, "ID_LISTBOX2"));
            wxWindow* next = onPage(index, "ID_BUTTON5");
            const int row = choices->GetClientSize().y / 8;
            const char* what = index == 3 ? "For => Nat question: click a choice, click Next"
                                          : "Nat => For question: click a choice, click Next";
            MeasureWindow(what, floor, 20, [&](int i) {
                clickAt(CentreOf(choices, row * (i % 8) + row / 2), 250);
                clickAt(CentreOf(next), 250);
            });
            FramePainted painted(mainFrame);
            const int rounds = 20;
            ClickCost total;
            ClickCost worst;
            for (int i = 0; i < rounds; ++i) {
                ClickCost question;
                for (const ClickCost& click :
                     {ClickToFrame(painted, CentreOf(choices, row * (i % 8) + row / 2), choices, wxEVT_LISTBOX),
                      ClickToFrame(painted, CentreOf(next), next, wxEVT_BUTTON)}) {
                    question.wall += click.wall;
                    question.cpu += click.cpu;
                }
                total.wall += question.wall;
                total.cpu += question.cpu;
                worst.wall = std::max(worst.wall, question.wall);
                worst.cpu = std::max(worst.cpu, question.cpu);
                RunLoop(250);
            }
            std::printf("  the same, each click to its frame: %6.2f ms CPU (slowest %6.2f), %6.2f ms wall "
                        "(slowest %6.2f) a question\n",
                        total.cpu / rounds, worst.cpu, total.wall / rounds, worst.wall);
        }
        const struct
        {
            int page;
            const char* what;
            const char* button;
        } clicks[] = {
            {1, "Learn step: click Next", "ID_BUTTON2"},
            {1, "Learn step: click on the word", "ID_BUTTON4"},
            {2, "Cards step: click Next", "ID_BUTTON4"},
            {2, "Cards turn: click on the card", "ID_BUTTON1"},
        };
        for (const auto& click : clicks) {
            if (book->GetSelection() != click.page) {
                book->SetSelection(click.page);
                RunLoop(500);
            }
            MeasureWindow(click.what, floor, 20,
                          [&](int) { clickAt(CentreOf(onPage(click.page, click.button)), 250); });
        }
        book->SetSelection(5);
        RunLoop(500);
        wxWindow* answer = onPage(5, "ID_TEXTCTRL1");
        clickAt(CentreOf(answer), 250);
        MeasureWindow("Spelling keystroke: a letter typed", floor, 20, [&](int i) {
            input.Char(i % 4 == 3 ? int(WXK_BACK) : int('a'));
            RunLoop(250);
        });
        MeasureWindow("Spelling step: click Next", floor, 20,
                      [&](int) { clickAt(CentreOf(onPage(5, "ID_BUTTON5")), 250); });
        mainFrame->Destroy();
        wxTheApp->ProcessIdle();
        theData = nullptr;
    }
    EndBenchApp(home);
    return 0;
}
