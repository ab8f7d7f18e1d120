#include "learn/WordProgress.h"

#include "data/CData.h"
#include "learn/core/LearningTimeText.h"
#include "platform/PlainScrollbars.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Allocated once at start-up: the static texts, the lines, the boxes and the
// gauges.
struct ProgressIds
{
    ProgressIds()
    {
        for (long& id : texts)
            id = wxNewId();
        for (long& id : lines)
            id = wxNewId();
        for (long& id : boxes)
            id = wxNewId();
        for (long& id : gauges)
            id = wxNewId();
    }
    long texts[31];
    long lines[4];
    long boxes[3];
    long gauges[5];
};
const ProgressIds Ids;

// Gives the gauge its range before its value: a value above the range fails
// an assertion on this toolkit.
void SetGauge(wxGauge* gauge, int range, int value)
{
    range = std::max(range, 0);
    gauge->SetRange(range);
    gauge->SetValue(std::clamp(value, 0, range));
}

wxString Pair(int known, int total)
{
    return wxString::Format("%d (%d)", known, total - known);
}

} // namespace

// Adds the page's controls to its grid of three columns, row by row, each
// with the next of its kind's ids and generated names.
class WordProgress::Rows
{
public:
    Rows(WordProgress* page, wxFlexGridSizer* grid) : m_page(page), m_grid(grid) {}

    wxStaticText* Text(const wxString& label, const wxSizerFlags& flags = wxSizerFlags().Border(wxALL, 5))
    {
        const long textId = Ids.texts[m_texts++];
        auto* control = new wxStaticText(m_page, textId, label, wxDefaultPosition, wxDefaultSize, 0,
                                         wxString::Format("ID_STATICTEXT%d", m_texts));
        m_grid->Add(control, flags);
        return control;
    }
    void Empty() { m_grid->Add(0, 0, wxSizerFlags().Border(wxALL, 5)); }
    // One font for every heading: a larger "Time" looked like a title of its own.
    void Heading(const wxString& label)
    {
        Text(label)->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                                    "MS Shell Dlg 2"));
        const long lineId = Ids.lines[m_lines++];
        m_grid->Add(new wxStaticLine(m_page, lineId, wxDefaultPosition, wxSize(150, -1), wxLI_HORIZONTAL,
                                     wxString::Format("ID_STATICLINE%d", m_lines)),
                    wxSizerFlags().Border(wxALL, 5).Bottom());
        Empty();
    }
    // The box names follow the program's generated names, not the rows.
    wxTextCtrl* Box(const wxString& label, const char* name)
    {
        Text(label, wxSizerFlags().Border(wxALL, 5).CentreVertical());
        const long boxId = Ids.boxes[m_boxes++];
        auto* control = new wxTextCtrl(m_page, boxId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                       wxDefaultValidator, name);
        control->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        m_grid->Add(control, wxSizerFlags().Expand().Border(wxALL, 5));
        Empty();
        return control;
    }
    // A row of a label and its value (which starts with the label's caption),
    // with or without a gauge.
    wxStaticText* Row(const wxString& label, bool withGauge)
    {
        Text(label);
        wxStaticText* value = Text(label);
        if (withGauge)
            Gauge();
        else
            Empty();
        return value;
    }

private:
    void Gauge()
    {
        const long gaugeId = Ids.gauges[m_gauges++];
        auto* control = new wxGauge(m_page, gaugeId, 100, wxDefaultPosition, wxSize(-1, 7),
                                    wxGA_HORIZONTAL | wxGA_SMOOTH, wxDefaultValidator,
                                    wxString::Format("ID_GAUGE%d", m_gauges));
        m_grid->Add(control, wxSizerFlags().Expand().Border(wxALL, 5));
        m_page->m_gauges.push_back(control);
    }

    WordProgress* m_page;
    wxFlexGridSizer* m_grid;
    int m_texts = 0;
    int m_lines = 0;
    int m_boxes = 0;
    int m_gauges = 0;
};

wxBEGIN_EVENT_TABLE(WordProgress, wxScrolledWindow)
wxEND_EVENT_TABLE()

WordProgress::WordProgress(wxWindow* parent, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxHSCROLL | wxVSCROLL, "id")
{
    m_grid = new wxFlexGridSizer(3, 0, 0);
    m_grid->AddGrowableCol(2);
    Rows rows(this, m_grid);
    BuildLanguageRows(rows);
    BuildCourseRows(rows);
    BuildGroupRows(rows);
    BuildTimeRows(rows);

    // The page scrolls inside itself rather than growing the main window.
    SetSizer(m_grid);
    SetScrollRate(10, 10);
    FitInside();
    UsePlainScrollbars(this);

    m_studentBox->Bind(wxEVT_TEXT, &WordProgress::OnStudentText, this);
    m_foreignBox->Bind(wxEVT_TEXT, &WordProgress::OnForeignText, this);
    m_nativeBox->Bind(wxEVT_TEXT, &WordProgress::OnNativeText, this);
}

void WordProgress::BuildLanguageRows(Rows& rows)
{
    rows.Heading(_("Language"));
    m_studentBox = rows.Box(_("My name is"), "ID_TEXTCTRL3");
    m_foreignBox = rows.Box(_("I'm learning (foreign)"), "ID_TEXTCTRL1");
    m_nativeBox = rows.Box(_("I know (native)"), "ID_TEXTCTRL2");
}

void WordProgress::BuildCourseRows(Rows& rows)
{
    // TRANSLATORS: heading of the statistics of the whole course
    rows.Heading(_("Total"));
    m_words = rows.Row(_("Foreign words"), false);
    m_knownWords = rows.Row(_("Known foreign words"), true);
    m_wordsWithoutNative = rows.Row(_("Words without translation"), false);
    m_natives = rows.Row(_("Native words"), false);
    m_knownNatives = rows.Row(_("Known native words"), true);
    m_expressions = rows.Row(_("Expressions"), false);
}

void WordProgress::BuildGroupRows(Rows& rows)
{
    rows.Heading(_("Current group(s)"));
    rows.Text(_("Group name(s)"));
    rows.Empty();
    m_groupNames = rows.Text(_("Group name(s)"));
    m_activeWords = rows.Row(_("Foreign words"), true);
    m_knownActiveWords = rows.Row(_("Known foreign words"), true);
    m_knownActiveNatives = rows.Row(_("Known native words"), true);
}

void WordProgress::BuildTimeRows(Rows& rows)
{
    rows.Heading(_("Time"));
    // TRANSLATORS: the total learning time of the course
    m_totalTime = rows.Row(_("Total"), false);
    // TRANSLATORS: the learning time since the program started
    m_sessionTime = rows.Row(_("Session"), false);
}

WordProgress::~WordProgress()
{
}

void WordProgress::UpdateStats()
{
    if (theData == nullptr)
        return;
    WordStats stats;
    theData->GetStats(stats);

    m_studentBox->ChangeValue(theData->GetSetting('l', "student"));
    m_foreignBox->ChangeValue(theData->GetSetting('l', "foreign"));
    m_nativeBox->ChangeValue(theData->GetSetting('l', "native"));

    m_words->SetLabelText(wxString::Format("%d", stats.words));
    m_knownWords->SetLabelText(Pair(stats.knownWords, stats.words));
    SetGauge(m_gauges[0], stats.words, stats.knownWords);
    m_wordsWithoutNative->SetLabelText(wxString::Format("%d", stats.wordsWithoutNative));
    m_natives->SetLabelText(wxString::Format("%d", stats.natives));
    m_knownNatives->SetLabelText(Pair(stats.knownNatives, stats.natives));
    SetGauge(m_gauges[1], stats.natives, stats.knownNatives);
    m_expressions->SetLabelText(wxString::Format("%d", stats.expressions));
    // Group names are course text: an '&' in one is shown as it stands.
    m_groupNames->SetLabelText(stats.activeGroupsText);
    m_activeWords->SetLabelText(wxString::Format("%d", stats.activeWords));
    SetGauge(m_gauges[2], stats.words, stats.activeWords);
    m_knownActiveWords->SetLabelText(Pair(stats.knownActiveWords, stats.activeWords));
    SetGauge(m_gauges[3], stats.activeWords, stats.knownActiveWords);
    m_knownActiveNatives->SetLabelText(Pair(stats.knownActiveNatives, stats.activeNatives));
    SetGauge(m_gauges[4], stats.activeNatives, stats.knownActiveNatives);

    m_totalTime->SetLabelText(FormatTotalTime(theData->GetTotalTime(), _("day(s)")));
    m_sessionTime->SetLabelText(FormatSessionTime(theData->GetSessionTime()));
    // Values wider than the captions they replace get their room.
    FitInside();
    Layout();
}

void WordProgress::StoreText(const wxString& key, wxTextCtrl* box)
{
    if (theData != nullptr)
        theData->SetSetting('l', key, box->GetValue(), false);
}

void WordProgress::OnStudentText(wxCommandEvent&)
{
    StoreText("student", m_studentBox);
}

void WordProgress::OnForeignText(wxCommandEvent&)
{
    StoreText("foreign", m_foreignBox);
}

void WordProgress::OnNativeText(wxCommandEvent&)
{
    StoreText("native", m_nativeBox);
}
