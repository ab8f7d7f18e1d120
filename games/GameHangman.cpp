/*
 * Runs a letter-guessing game in which each change of the guess box is itself a guess, with no
 * confirming key. The text goes to m_round, and unless it is ignored, UpdateDisplay rebuilds the
 * page from the round's state. A new word and the translations check box end in the same method,
 * so the parts of the page stay in step. Resizing takes shorter paths: the word line is fitted
 * again, and the gallows is repainted from the current miss count.
 */
#include "games/GameHangman.h"

#include "data/CData.h"
#include "games/core/GallowsDrawing.h"
#include "widgets/FocusWhenShown.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"
#include "widgets/WrappingText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const long ID_STATICTEXT1 = wxNewId();
const long ID_TEXTCTRL1 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_STATICTEXT4 = wxNewId();
const long ID_STATICTEXT5 = wxNewId();
const long ID_CHECKBOX1 = wxNewId();
const long ID_STATICTEXT6 = wxNewId();
const long ID_PANEL1 = wxNewId();
const long ID_STATICLINE1 = wxNewId();
const long ID_STATICTEXT7 = wxNewId();

} // namespace

// Empty because the constructor binds the handlers, including those for the drawing panel's
// events.
wxBEGIN_EVENT_TABLE(GameHangman, wxPanel)
wxEND_EVENT_TABLE()

GameHangman::GameHangman(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    const wxFont boldFont(wxFontInfo().Family(wxFONTFAMILY_DEFAULT).Bold());
    // Only the flags that act: the toolkit asserts on the ones a box sizer ignores.
    const wxSizerFlags centred = wxSizerFlags().CentreHorizontal().Border(wxALL, 5);
    auto text = [&](long textId, const wxString& label, const char* name) {
        return new wxStaticText(this, textId, label, wxDefaultPosition, wxDefaultSize, 0, name);
    };
    // Value lines start empty and bold; NewWord and UpdateDisplay fill them later.
    auto valueLine = [&](long lineId, const char* name) {
        wxStaticText* line = text(lineId, wxEmptyString, name);
        line->SetFont(boldFont);
        return line;
    };

    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_sizer->Add(text(ID_STATICTEXT1, _("Guess"), "ID_STATICTEXT1"), centred);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_guess = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL1");
    row->Add(m_guess, wxSizerFlags().CentreVertical().Border(wxALL, 5));
    m_next = new wxButton(this, ID_BUTTON1, _("&Next"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "ID_BUTTON1");
    row->Add(m_next, wxSizerFlags().CentreVertical().Border(wxALL, 5));
    m_sizer->Add(row, wxSizerFlags().CentreHorizontal());
    m_sizer->Add(text(ID_STATICTEXT2, _("Misses"), "ID_STATICTEXT2"), centred);
    m_missesLine = valueLine(ID_STATICTEXT3, "ID_STATICTEXT3");
    m_sizer->Add(m_missesLine, centred);
    m_sizer->Add(text(ID_STATICTEXT4, _("Word"), "ID_STATICTEXT4"), centred);
    m_wordLine = valueLine(ID_STATICTEXT5, "ID_STATICTEXT5");
    m_sizer->Add(m_wordLine, centred);
    // TRANSLATORS: check box that shows the translations of the word to guess
    m_natives = new wxCheckBox(this, ID_CHECKBOX1, _("Natives"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_CHECKBOX1");
    m_natives->SetValue(false);
    m_sizer->Add(m_natives, centred);
    m_nativesLine = new WrappingText(this, ID_STATICTEXT6, wxEmptyString, wxALIGN_CENTRE_HORIZONTAL,
                                     "ID_STATICTEXT6");
    m_nativesLine->SetFont(boldFont);
    m_sizer->Add(m_nativesLine, wxSizerFlags().Expand().Border(wxALL, 5));
    m_drawing = new wxPanel(this, ID_PANEL1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    // The gallows is drawn to the panel's size: it asks for little and takes
    // the spare height (an empty panel's own best size is its last size).
    m_drawing->SetMinSize(wxSize(60, 60));
    m_sizer->Add(m_drawing, wxSizerFlags(1).Expand().Border(wxALL, 5));
    m_sizer->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                  "ID_STATICLINE1"),
                 wxSizerFlags().Expand().Border(wxALL, 5));
    m_sizer->Add(new WrappingText(this, ID_STATICTEXT7, _("Try to guess word by suggesting letters."), 0,
                                  "ID_STATICTEXT7"),
                 wxSizerFlags().Expand().Border(wxALL, 5));
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);

    // Bound last, so the size events that fitting may cause above do not reach these handlers
    // while the page is being built. Painting is handled here too, which spares the drawing panel
    // a class of its own.
    m_guess->Bind(wxEVT_TEXT, &GameHangman::OnGuessText, this);
    m_next->Bind(wxEVT_BUTTON, &GameHangman::OnNext, this);
    m_natives->Bind(wxEVT_CHECKBOX, &GameHangman::OnNatives, this);
    m_drawing->Bind(wxEVT_PAINT, &GameHangman::OnPaintGallows, this);
    m_drawing->Bind(wxEVT_SIZE, &GameHangman::OnPanelSize, this);
    Bind(wxEVT_SIZE, &GameHangman::OnSize, this);
}

GameHangman::~GameHangman()
{
}

void GameHangman::Start()
{
    if (theData == nullptr)
        return;
    theData->ShuffleWords();
    NewWord();
}

void GameHangman::NewWord()
{
    if (theData == nullptr)
        return;
    m_wordId = theData->GetNextWord(true, -2);
    // An id of -1 means no word came back; the round is then reset to an empty text instead of
    // keeping the old word.
    m_round.Reset(m_wordId == -1 ? wxString() : FromCourse(theData->GetWordText(m_wordId)));
    m_missesLine->SetLabelText(wxEmptyString);
    // ShowWordLine skips a text equal to the label. Starting from an empty label, any line that is
    // not empty counts as new.
    m_wordLine->SetLabelText(wxEmptyString);
    UpdateDisplay();
}

void GameHangman::UpdateDisplay()
{
    if (theData == nullptr)
        return;
    // ChangeValue sends no wxEVT_TEXT. SetValue would, and clearing the box would then call
    // OnGuessText again from inside its own update.
    m_guess->ChangeValue(wxEmptyString);
    m_missesLine->SetLabelText(m_round.MissesLine());
    ShowWordLine();
    // Decides three things below: a finished round shows the translations even with the box
    // unticked, locks the guess box and sends the focus to the Next button.
    const bool over = m_round.IsOver();
    // Translations come from the course: an '&' in them is text, not a mnemonic.
    m_nativesLine->SetText(m_natives->GetValue() || over ? theData->GetNativesText(m_wordId) : wxString());
    // Comes after the labels are set, since their new sizes move the centred lines.
    m_sizer->Layout();
    m_guess->Enable(!over);
    // The cast gives both branches a common type; a button pointer and a text box pointer have
    // none of their own.
    FocusWhenShown(over ? static_cast<wxWindow*>(m_next) : m_guess);
    // Only marks the panel for repainting; the paint handler reads the miss count when the event
    // arrives.
    m_drawing->Refresh();
}

// The 10 pixels are the line's left and right borders of 5 each, so a page 300 wide leaves 290.
// The round is asked for a line to suit that width, and ShownLine then fits the result to it.
void GameHangman::ShowWordLine()
{
    // The round keeps the whole word; its line shows what the page's width holds.
    const int width = GetClientSize().GetWidth() - 10;
    const wxString line = ShownLine(m_round.WordLine(ShownCharacters(m_wordLine, width)), m_wordLine, width);
    // Setting an unchanged label is avoided, as this also runs for each size event. GetLabelText
    // is the counterpart of SetLabelText, so an '&' in the word compares correctly.
    if (line != m_wordLine->GetLabelText())
        m_wordLine->SetLabelText(line);
}

void GameHangman::OnSize(wxSizeEvent& event)
{
    // Lets the default handling of the event go on, which lays out the sizer.
    event.Skip();
    if (theData != nullptr)
        ShowWordLine();
}

void GameHangman::OnGuessText(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    // An ignored text stays in the box and nothing is redrawn. After any other result
    // UpdateDisplay empties the box for the next letter.
    if (m_round.Guess(m_guess->GetValue()) == HangmanGuess::Ignored)
        return;
    UpdateDisplay();
}

void GameHangman::OnNext(wxCommandEvent&)
{
    NewWord();
}

void GameHangman::OnNatives(wxCommandEvent&)
{
    // The full update also empties the guess box and sets the focus again, so the learner can go
    // on typing after a click on the check box.
    UpdateDisplay();
}

void GameHangman::OnPaintGallows(wxPaintEvent&)
{
    // A paint handler has to create this object even if it draws nothing; on Windows the area
    // would otherwise stay invalid and be painted again and again.
    wxPaintDC dc(m_drawing);
    const wxSize size = m_drawing->GetClientSize();
    dc.SetPen(wxPen(wxColour("black"), 8, wxPENSTYLE_SOLID));
    // The shapes are worked out anew at each paint from the present size and miss count, so there
    // is no stored drawing to keep up to date.
    for (const GallowsShape& shape : GallowsShapes(size.GetWidth(), size.GetHeight(), m_round.GetMissCount())) {
        // The last two numbers change meaning with the kind. For 10, 20, 30, 40 an ellipse starts
        // at (10, 20) and is 30 wide and 40 high, while a line runs from (10, 20) to (30, 40).
        if (shape.ellipse)
            dc.DrawEllipse(shape.x1, shape.y1, shape.x2, shape.y2);
        else
            dc.DrawLine(shape.x1, shape.y1, shape.x2, shape.y2);
    }
}

void GameHangman::OnPanelSize(wxSizeEvent& event)
{
    // The drawing scales with the panel, so the whole of it is erased and repainted, not just the
    // newly exposed strip.
    m_drawing->Refresh(true);
    event.Skip();
}
