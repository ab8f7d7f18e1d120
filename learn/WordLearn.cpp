/*
 * Shows one entry to learn, its foreign and native text together on a large button and the word's
 * expressions in a list below. ShowWord reads the current entry from theData and fills the page;
 * ShowEntry, the override of the base class, leads to it. Steps are made by hand or by m_timer,
 * whose ticks reach OnTimer and go on to StepForward. Whether m_timer runs is what tells auto
 * mode: it decides the spelling view, the auto button's caption and whether OnStepped starts the
 * interval over. ShowWord and ClipboardText use theData unchecked, so it must be set before they
 * run.
 */
#include "learn/WordLearn.h"

#include "data/CData.h"
#include "data/gui/ListItemRows.h"
#include "widgets/ShownText.h"
#include "widgets/SpinCtrlWidth.h"
#include "widgets/WindowText.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <algorithm>

namespace {

// These must stand above the event table: statics of one source file are initialised in order, and
// the table copies the value of ID_BUTTON4.
const long ID_BUTTON1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_CHECKBOX1 = wxNewId();
const long ID_STATICTEXT4 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_SPINCTRL1 = wxNewId();
const long ID_BUTTON3 = wxNewId();
const long ID_BUTTON4 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_LISTBOX1 = wxNewId();
const int ID_TIMER = 5999;

} // namespace

wxBEGIN_EVENT_TABLE(WordLearn, wxPanel)
    EVT_BUTTON(ID_BUTTON4, WordLearn::OnNext)
    EVT_TIMER(ID_TIMER, WordLearn::OnTimer)
wxEND_EVENT_TABLE()

WordLearn::WordLearn(wxWindow* parent, wxWindowID id)
    : EntryPage(parent, id, wxDefaultPosition, wxDefaultSize)
{
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    const wxSizerFlags rowItem = wxSizerFlags().Border(wxALL, 5).CentreVertical();

    m_buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_previousButton = new wxButton(this, ID_BUTTON1, _("&Previous"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ID_BUTTON1");
    m_buttonSizer->Add(m_previousButton, rowItem);
    m_nextButton = new wxButton(this, ID_BUTTON2, _("&Next"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTON2");
    m_buttonSizer->Add(m_nextButton, rowItem);
    AddClipboardBox(m_buttonSizer, ID_CHECKBOX1);
    AddCounter(m_buttonSizer, ID_STATICTEXT4, "ID_STATICTEXT4");
    m_mainSizer->Add(m_buttonSizer, wxSizerFlags().CentreHorizontal());

    auto* autoSizer = new wxBoxSizer(wxHORIZONTAL);
    m_autoTimeLabel = new wxStaticText(this, ID_STATICTEXT3, _("Auto time (ms * 10)"), wxDefaultPosition,
                                       wxDefaultSize, 0, "ID_STATICTEXT3");
    autoSizer->Add(m_autoTimeLabel, rowItem);
    // The value counts units of 10 ms: the initial 100 is one second, the lowest 4 is 40 ms and
    // the highest 10000 is 100 seconds.
    m_autoTime = new wxSpinCtrl(this, ID_SPINCTRL1, "100", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 4,
                                10000, 100, "ID_SPINCTRL1");
    FitSpinCtrlWidth(m_autoTime, 55);
    autoSizer->Add(m_autoTime, rowItem);
    autoSizer->Add(0, 0, wxSizerFlags().Border(wxALL, 5));
    m_autoButton = new wxButton(this, ID_BUTTON3, _("Start Auto"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTON3");
    autoSizer->Add(m_autoButton, rowItem);
    m_mainSizer->Add(autoSizer, wxSizerFlags().CentreHorizontal());

    m_wordButton = new wxButton(this, ID_BUTTON4, _("Foreign\nNative"), wxDefaultPosition, wxDefaultSize,
                                wxBORDER_NONE, wxDefaultValidator, "ID_BUTTON4");
    m_wordButton->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    m_wordButton->SetFont(wxFontInfo(22).Family(wxFONTFAMILY_SWISS).Bold());
    // The only item with a proportion, so the word button takes the height the other rows leave.
    m_mainSizer->Add(m_wordButton, wxSizerFlags(1).Expand().Border(wxALL, 5));

    m_expressionsLabel = new wxStaticText(this, ID_STATICTEXT2, _("Expressions"), wxDefaultPosition, wxDefaultSize,
                                          0, "ID_STATICTEXT2");
    m_mainSizer->Add(m_expressionsLabel, wxSizerFlags().Border(wxALL, 5));
    m_expressionList = new wxListBox(this, ID_LISTBOX1, wxDefaultPosition, wxSize(-1, 100), 0, nullptr, 0,
                                     wxDefaultValidator, "ID_LISTBOX1");
    m_expressionList->SetFont(
        wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma"));
    m_mainSizer->Add(m_expressionList, wxSizerFlags().Expand().Border(wxALL, 5));

    SetSizer(m_mainSizer);
    m_mainSizer->Fit(this);
    m_mainSizer->SetSizeHints(this);

    BindSteps();
    m_autoTime->Bind(wxEVT_SPINCTRL, &WordLearn::OnAutoTimeChange, this);
    m_autoButton->Bind(wxEVT_BUTTON, &WordLearn::OnAutoButton, this);

    UpdateFont();
    // Until here m_timer is null, and ShowWord, StopAuto and RestartTimer use it unchecked, so
    // none of them may be called earlier in the constructor.
    m_timer = new wxTimer(this, ID_TIMER);
}

WordLearn::~WordLearn()
{
    // A language switch destroys the page without a close event: no tick may
    // arrive for a page that is gone.
    m_timer->Stop();
    // The timer is no child window, so wxWidgets does not delete it with the page.
    delete m_timer;
    m_timer = nullptr;
}

// A running timer is left running here; OnTimer ignores its ticks while there are no entries.
void WordLearn::ShowNothing()
{
    // What the page showed may belong to another course.
    m_wordButton->SetLabelText(_("Foreign\nNative"));
    m_counterText->SetLabel(_("Word"));
    m_expressionList->Clear();
}

void WordLearn::StopAuto()
{
    if (m_timer->IsRunning())
        m_timer->Stop();
    m_autoButton->SetLabel(_("Start Auto"));
}

void WordLearn::UpdateFont()
{
    ApplyFontSize(m_wordButton, "learn_size");
}

void WordLearn::OnStepped()
{
    RestartTimer();
}

void WordLearn::ShowWord()
{
    // With no current entry the page keeps what it showed.
    const int entry = theData->GetCurrentNative();
    if (entry == -1)
        return;
    const int word = theData->GetNativeWordId(entry);
    // The view is decided when the entry is shown.
    const int view = m_timer->IsRunning() ? 2 : 1;
    // Each half shows on half the button's lines less the blank one; a text
    // of megabytes is cut before it is converted.
    const size_t most = ShownCharacters(m_wordButton, m_wordButton->GetSize().GetWidth(), HalfLines());
    // The cut applies to the word alone; its spelling is added whole afterwards.
    SetWordText(ShownText(theData->GetWordText(word), most) + theData->GetSpelling(word, view),
                ShownText(theData->GetNativeText(entry), most));
    ShowPosition();
    m_expressionList->Clear();
    AppendListItems(m_expressionList, theData->CollectExpressionList(word), true, ShownRows(m_expressionList));
    CopyToClipboard();
    theData->PlayWord(word);
}

void WordLearn::SetWordText(wxString foreign, wxString native)
{
    // Each half is wrapped alone, so a break never moves across the blank line.
    m_wordButton->SetLabelText(ShownWrapped(foreign, m_wordButton, HalfLines()) + "\n\n" +
                               ShownWrapped(native, m_wordButton, HalfLines()));
    m_wordButton->Refresh(true);
}

int WordLearn::HalfLines() const
{
    // One line is set aside for the blank one: 10 lines give (10 - 1) / 2 = 4 for each half. A
    // button too low for that still gives 1.
    return std::max(1, (LinesOf(m_wordButton) - 1) / 2);
}

// Starts a full interval from now with the spin control's present value; when auto mode is off it
// stays off.
void WordLearn::RestartTimer()
{
    if (!m_timer->IsRunning())
        return;
    m_timer->Stop();
    m_timer->Start(m_autoTime->GetValue() * 10, wxTIMER_CONTINUOUS);
}

wxString WordLearn::ClipboardText(int entry) const
{
    // Takes the foreign text uncut and without the spelling, unlike the button's label.
    return FromCourse(theData->GetWordText(theData->GetNativeWordId(entry)));
}

void WordLearn::OnAutoTimeChange(wxSpinEvent&)
{
    RestartTimer();
}

void WordLearn::OnAutoButton(wxCommandEvent&)
{
    if (m_timer->IsRunning())
        m_timer->Stop();
    else
        m_timer->Start(m_autoTime->GetValue() * 10, wxTIMER_CONTINUOUS);
    // The caption asks the timer again, so it stays "Start Auto" if the timer could not start. The
    // word on show keeps its spelling view until ShowWord runs next.
    m_autoButton->SetLabel(m_timer->IsRunning() ? _("Stop Auto") : _("Start Auto"));
}

void WordLearn::OnTimer(wxTimerEvent&)
{
    if (theData == nullptr || m_entries.Empty())
        return;
    // Without a current entry the cursor is reset before the step is made from it.
    if (theData->GetCurrentNative() == -1)
        theData->ResetNativeCursor();
    StepForward();
}
