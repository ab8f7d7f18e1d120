#include "games/GameAcrostics.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "games/FocusOffSizer.h"
#include "widgets/FocusWhenShown.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"
#include "widgets/WrappingText.h"

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

const long ID_BUTTON1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_STATICLINE1 = wxNewId();
const long ID_STATICTEXT1 = wxNewId();
const long ID_SCROLLEDWINDOW1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();

// The least height the rows' area asks for; it takes whatever else the page
// has, and a puzzle with more rows than that scrolls inside it.
const int RowsMinHeight = 80;

// The colours of a checked row's middle box.
const wxColour RightColour(0, 136, 0);
const wxColour WrongColour(255, 0, 0);

} // namespace

wxBEGIN_EVENT_TABLE(GameAcrostics, wxPanel)
wxEND_EVENT_TABLE()

GameAcrostics::GameAcrostics(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_answer = new wxButton(this, ID_BUTTON1, _("&Answer"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "ID_BUTTON1");
    buttons->Add(m_answer, wxSizerFlags().Border(wxALL, 5));
    m_next = new wxButton(this, ID_BUTTON2, _("&Next"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "ID_BUTTON2");
    buttons->Add(m_next, wxSizerFlags().Border(wxALL, 5));
    m_mainSizer->Add(buttons, wxSizerFlags().CentreHorizontal().Border(wxALL, 5));
    m_notice = new WrappingText(this, ID_STATICTEXT2, wxEmptyString, wxALIGN_CENTRE_HORIZONTAL, "ID_STATICTEXT2");
    m_mainSizer->Add(m_notice, wxSizerFlags().Expand().Border(wxALL, 5));
    m_notice->Hide();

    m_rows = new wxScrolledWindow(this, ID_SCROLLEDWINDOW1, wxDefaultPosition, wxDefaultSize,
                                  wxVSCROLL | wxTAB_TRAVERSAL, "ID_SCROLLEDWINDOW1");
    m_grid = new wxFlexGridSizer(4, 0, 0);
    m_grid->AddGrowableCol(3);
    m_rows->SetSizer(m_grid);
    // Only downwards: the rows keep to the page's width.
    m_rows->SetScrollRate(0, 10);
    m_rows->SetMinSize(wxSize(-1, RowsMinHeight));
    m_mainSizer->Add(m_rows, wxSizerFlags(1).Expand().Border(wxALL, 5));
    m_mainSizer->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                      "ID_STATICLINE1"),
                     wxSizerFlags().Expand().Border(wxALL, 5));
    m_mainSizer->Add(new WrappingText(this, ID_STATICTEXT1,
                                      _("Find words that start and end with letters determined by one word written "
                                        "forwards and backwards. Press enter after typing."),
                                      0, "ID_STATICTEXT1"),
                     wxSizerFlags().Expand().Border(wxALL, 5));
    SetSizer(m_mainSizer);
    m_mainSizer->Fit(this);
    m_mainSizer->SetSizeHints(this);

    m_answer->Bind(wxEVT_BUTTON, &GameAcrostics::OnAnswer, this);
    m_next->Bind(wxEVT_BUTTON, &GameAcrostics::NewPuzzle, this);
}

GameAcrostics::~GameAcrostics()
{
}

void GameAcrostics::Start()
{
    wxCommandEvent event;
    NewPuzzle(event);
}

void GameAcrostics::NewPuzzle(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    const int shownKey = m_puzzle.GetKeyId();
    const std::vector<int> shownRows = m_puzzle.GetRowWords();
    bool only = false;
    {
        BusyScope busy;
        m_puzzle.Search(*theData);
        // The same puzzle again looks as if nothing happened.
        only = m_puzzle.GetKeyId() != -1 && m_puzzle.GetKeyId() == shownKey && m_puzzle.GetRowWords() == shownRows &&
               m_puzzle.IsTheOnlyPuzzle(*theData);
    }

    Freeze();
    FocusOffSizer(m_grid, m_next);
    // The old boxes go with their bindings before any new one exists.
    m_grid->Clear(true);
    m_middleBoxes.clear();
    if (m_puzzle.GetKeyId() == -1) {
        // No word to learn at all, or none that can be a key with a word for each of its rows.
        ShowNotice(theData->FindNextWordIndex(false, -1) == -1
                       ? _("There are no words to learn in the active groups, so no puzzle can be built.")
                       : _("No puzzle can be built from the words to learn. A puzzle needs a key word without "
                           "spaces or hyphens and, for each of its letters, another word that starts with that "
                           "letter and ends with the key word's letter at the same place from its end."));
    } else {
        ShowNotice(only ? _("No other puzzle can be built from the words to learn.") : wxString());
        const wxFont headerFont(wxFontInfo().Family(wxFONTFAMILY_DEFAULT).Bold());
        for (const wxString& caption : {_("First"), _("Middle"), _("Last"), _("Native")}) {
            auto* header = new wxStaticText(m_rows, wxID_ANY, caption);
            header->SetFont(headerFont);
            // Centred over its column, with room on both sides: the letters'
            // columns are no wider than their headings.
            m_grid->Add(header, wxSizerFlags().Centre().Border(wxLEFT | wxRIGHT | wxBOTTOM, 5));
        }
    }
    const wxFont rowFont(wxFontInfo(10).Family(wxFONTFAMILY_DEFAULT));
    for (size_t row = 0; row < m_puzzle.RowCount(); ++row) {
        // The letters come from the course: an '&' among them is a letter, not a mnemonic.
        auto* first = new wxStaticText(m_rows, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
        first->SetLabelText(wxString(m_puzzle.FirstLetter(row)));
        first->SetFont(rowFont);
        m_grid->Add(first, wxSizerFlags().Right().CentreVertical());

        auto* middle = new wxTextCtrl(m_rows, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxTE_PROCESS_ENTER);
        middle->SetFont(rowFont);
        middle->Bind(wxEVT_TEXT, &GameAcrostics::OnRowText, this);
        middle->Bind(wxEVT_TEXT_ENTER, &GameAcrostics::OnRowEnter, this);
        m_grid->Add(middle, wxSizerFlags().CentreVertical());
        m_middleBoxes.push_back(middle);

        auto* last = new wxStaticText(m_rows, wxID_ANY, wxEmptyString);
        last->SetLabelText(wxString(m_puzzle.LastLetter(row)));
        last->SetFont(rowFont);
        m_grid->Add(last, wxSizerFlags().CentreVertical());

        // Made before the box has its width: cut to a row's length.
        const wxString shown = ShownText(theData->GetNativesText(m_puzzle.GetRowWords()[row]), RowCharacters);
        auto* natives = new wxTextCtrl(m_rows, wxID_ANY, shown,
                                       wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
        natives->SetFont(rowFont);
        // Tab goes from one box to type in to the next; the clue is read, not typed.
        natives->DisableFocusFromKeyboard();
        m_grid->Add(natives, wxSizerFlags().Expand());
    }
    WidenMiddleBoxes();
    // The scrolled extent follows this puzzle's rows, also when it has fewer than the last.
    m_rows->Scroll(0, 0);
    m_rows->FitInside();
    m_rows->Layout();
    m_mainSizer->Layout();
    Thaw();
    if (!m_middleBoxes.empty())
        FocusWhenShown(m_middleBoxes.front());
}

void GameAcrostics::WidenMiddleBoxes()
{
    if (m_middleBoxes.empty())
        return;
    wxTextCtrl* first = m_middleBoxes.front();
    // Up to half the page: the clues keep the rest, and a longer middle
    // scrolls in its box as the learner types it.
    const int most = std::max(first->GetBestSize().x, GetClientSize().x / 2);
    const size_t measured = ShownCharacters(first, most);
    // Measured in the rows' font itself: a box not yet on the screen
    // measures in the default one.
    const wxFont font = first->GetFont();
    int width = first->GetBestSize().x;
    for (size_t row = 0; row < m_middleBoxes.size() && width < most; ++row) {
        int textWidth = 0;
        first->GetTextExtent(ShownText(ExpectedMiddle(row), measured), &textWidth, nullptr, nullptr, nullptr, &font);
        // And a letter's room more, for the caret after the last letter.
        width = std::max(width, first->GetSizeFromTextSize(textWidth + first->GetCharWidth()).x);
    }
    width = std::min(width, most);
    for (wxTextCtrl* box : m_middleBoxes)
        box->SetMinSize(wxSize(width, -1));
}

void GameAcrostics::ShowNotice(const wxString& text)
{
    m_notice->SetText(text);
    m_notice->Show(!text.empty());
}

int GameAcrostics::RowOf(wxObject* box) const
{
    for (size_t row = 0; row < m_middleBoxes.size() && row < m_puzzle.RowCount(); ++row) {
        if (m_middleBoxes[row] == box)
            return static_cast<int>(row);
    }
    return -1;
}

wxString GameAcrostics::ExpectedMiddle(size_t row) const
{
    return AcrosticPuzzle::MiddleOf(FromCourse(theData->GetWordText(m_puzzle.GetRowWords()[row])));
}

void GameAcrostics::OnRowEnter(wxCommandEvent& event)
{
    if (theData == nullptr)
        return;
    const int row = RowOf(event.GetEventObject());
    if (row == -1)
        return;
    wxTextCtrl* box = m_middleBoxes[static_cast<size_t>(row)];
    box->SetForegroundColour(box->GetValue() == ExpectedMiddle(static_cast<size_t>(row)) ? RightColour : WrongColour);
    box->Refresh();
}

void GameAcrostics::OnRowText(wxCommandEvent& event)
{
    if (theData == nullptr)
        return;
    const int row = RowOf(event.GetEventObject());
    if (row == -1)
        return;
    wxTextCtrl* box = m_middleBoxes[static_cast<size_t>(row)];
    box->SetForegroundColour(*wxBLACK);
    box->Refresh();
}

void GameAcrostics::OnAnswer(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    for (size_t row = 0; row < m_middleBoxes.size() && row < m_puzzle.RowCount(); ++row)
        m_middleBoxes[row]->ChangeValue(ExpectedMiddle(row));
}
