#include "games/GameMatch.h"

#include "data/CData.h"
#include "games/FocusOffSizer.h"
#include "games/TimedStep.h"
#include "widgets/ShownText.h"
#include "widgets/WrappingText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

const long ID_STATICTEXT1 = wxNewId();
const long ID_CHOICE1 = wxNewId();
const long ID_CHECKBOX1 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_STATICLINE1 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();

// How long a turned pair stays on the screen.
const int MatchShownMs = 3000;
const int TurnedShownMs = 2000;

// A card's looks, by the toolkit's colour names.
const char* const FaceDownColour = "WHEAT";
const char* const FaceUpColour = "WHITE";
const char* const MatchedColour = "YELLOW GREEN";

// The least room a card asks for: a big board shrinks its cards to the room
// the page has instead of making the game taller than the window.
const wxSize CardMinSize(40, 26);

} // namespace

wxBEGIN_EVENT_TABLE(GameMatch, wxPanel)
wxEND_EVENT_TABLE()

GameMatch::GameMatch(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    const wxSizerFlags inRow = wxSizerFlags().CentreVertical().Border(wxALL, 5);

    m_sizer = new wxBoxSizer(wxVERTICAL);
    m_grid = new wxGridSizer(3, 0, 0);
    m_sizer->Add(m_grid, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // TRANSLATORS: caption of the choice of the board size
    row->Add(new wxStaticText(this, ID_STATICTEXT1, _("Size"), wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT1"),
             inRow);
    m_size = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                          "ID_CHOICE1");
    // The sizes are columns by rows and are not translated.
    for (const MatchBoard::Size& size : MatchBoard::Sizes())
        m_size->Append(size.name);
    m_size->SetSelection(0);
    row->Add(m_size, inRow);
    m_showLabels = new wxCheckBox(this, ID_CHECKBOX1, _("Show labels"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_CHECKBOX1");
    m_showLabels->SetValue(false);
    row->Add(m_showLabels, inRow);
    m_next = new wxButton(this, ID_BUTTON1, _("&Next"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "ID_BUTTON1");
    row->Add(m_next, inRow);
    m_sizer->Add(row, wxSizerFlags().CentreHorizontal().Border(wxALL, 5));

    // TRANSLATORS: the message line's text until the first board is dealt
    m_message = new wxStaticText(this, ID_STATICTEXT2, _("Error"), wxDefaultPosition, wxDefaultSize, 0,
                                 "ID_STATICTEXT2");
    m_message->SetForegroundColour(wxColour(255, 0, 0));
    m_message->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_DEFAULT).Bold()));
    m_sizer->Add(m_message, wxSizerFlags().CentreHorizontal());
    m_sizer->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                  "ID_STATICLINE1"),
                 wxSizerFlags().Expand().Border(wxALL, 5));
    m_sizer->Add(new WrappingText(this, ID_STATICTEXT3,
                                  _("Select two of the cards. If both cards are the same, those cards will be "
                                    "removed. If they are different, remember what is on the card so you can try "
                                    "again."),
                                  0, "ID_STATICTEXT3"),
                 wxSizerFlags().Expand().Border(wxALL, 5));
    SetSizer(m_sizer);
    m_sizer->Fit(this);
    m_sizer->SetSizeHints(this);

    m_size->Bind(wxEVT_CHOICE, &GameMatch::NewBoard, this);
    m_next->Bind(wxEVT_BUTTON, &GameMatch::NewBoard, this);
    m_showLabels->Bind(wxEVT_CHECKBOX, &GameMatch::UpdateLabels, this);
}

GameMatch::~GameMatch()
{
}

void GameMatch::Start()
{
    wxCommandEvent event;
    NewBoard(event);
}

void GameMatch::NewBoard(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    m_message->SetLabelText(wxEmptyString);
    const int selection = m_size->GetSelection();
    const std::vector<MatchBoard::Size>& sizes = MatchBoard::Sizes();
    const MatchBoard::Size& size = sizes[selection >= 0 && selection < static_cast<int>(sizes.size()) ? selection : 0];
    if (!m_board.Deal(*theData, size.pairs)) {
        m_message->SetLabelText(wxString::Format(_("To run this game there should be at least %d translations"),
                                                 size.pairs));
        m_sizer->Layout();
        return;
    }
    // The cards of the last board are gone, and so is what waited for them.
    m_wait.Stop();
    m_heldCards.clear();

    Freeze();
    FocusOffSizer(m_grid, m_next);
    // The buttons go with their bindings; each board's buttons take ids the
    // toolkit gives back when they go, where new fixed ids would run out.
    m_grid->Clear(true);
    m_buttons.clear();
    m_grid->SetCols(size.columns);
    // Face down from the start: a board without "Show labels" needs no relabelling.
    for (MatchCard& card : m_board.Cards()) {
        auto* button = new wxButton(this, wxID_ANY, "?");
        button->SetMinSize(CardMinSize);
        card.controlId = button->GetId();
        button->SetBackgroundColour(wxColour(FaceDownColour));
        m_grid->Add(button, wxSizerFlags().Expand().Border(wxALL, 5));
        button->Bind(wxEVT_BUTTON, &GameMatch::OnCard, this);
        m_buttons.push_back(button);
    }
    // Laid out first, so that the texts are wrapped for the cards' places on the board.
    m_sizer->Layout();
    wxCommandEvent event;
    UpdateLabels(event);
    Thaw();
}

wxString GameMatch::WrappedText(size_t card) const
{
    // A card's lines may run past its edges, as a wrapped text does, but not
    // past the game's: a text of megabytes is cut to that.
    wxButton* button = m_buttons[card];
    const int lines = std::max(1, GetClientSize().GetHeight() / std::max(1, button->GetCharHeight()));
    return ShownWrapped(m_board.Cards()[card].text, button, lines);
}

void GameMatch::UpdateLabels(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    const bool show = m_showLabels->GetValue();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (static_cast<int>(i) == m_board.OpenCard() ||
            std::find(m_shownCards.begin(), m_shownCards.end(), i) != m_shownCards.end())
            continue;
        // Course text: an '&' in it is shown, not taken for a mnemonic.
        const wxString label = show ? WrappedText(i) : wxString("?");
        // Setting a button's label is slow on GTK; the cards of a new board are made face down.
        if (m_buttons[i]->GetLabelText() != label)
            m_buttons[i]->SetLabelText(label);
    }
}

void GameMatch::SetCardColour(size_t card, const wxColour& colour)
{
    m_buttons[card]->SetBackgroundColour(colour);
    m_buttons[card]->Refresh();
    m_buttons[card]->Update();
}

void GameMatch::OnCard(wxCommandEvent& event)
{
    if (theData == nullptr)
        return;
    size_t card = 0;
    while (card < m_buttons.size() && m_buttons[card] != event.GetEventObject())
        ++card;
    if (card == m_buttons.size())
        return;
    // Two cards are on show: a card clicked now is turned once they are gone.
    if (m_wait.IsWaiting()) {
        m_heldCards.push_back(card);
        return;
    }
    TurnCard(card);
}

void GameMatch::TurnCard(size_t card)
{
    const int open = m_board.OpenCard();
    if (!m_showLabels->GetValue())
        m_buttons[card]->SetLabelText(WrappedText(card));
    SetCardColour(card, wxColour(FaceUpColour));
    const MatchBoard::Turn turn = m_board.TurnUp(static_cast<int>(card));
    if (turn != MatchBoard::Turn::Match && turn != MatchBoard::Turn::NoMatch)
        return;

    const size_t other = static_cast<size_t>(open);
    m_shownCards = {card, other};
    if (turn == MatchBoard::Turn::NoMatch) {
        m_wait.Start(TurnedShownMs, [this] { TurnBack(); });
        return;
    }
    SetCardColour(card, wxColour(MatchedColour));
    SetCardColour(other, wxColour(MatchedColour));
    m_wait.Start(MatchShownMs, [this, card, other] {
        // Hidden, the cards keep their places in the grid.
        m_buttons[card]->Hide();
        m_buttons[other]->Hide();
        m_wait.Start(TurnedShownMs, [this] { TurnBack(); });
    });
}

void GameMatch::TurnBack()
{
    for (size_t card : m_shownCards) {
        if (!m_showLabels->GetValue())
            m_buttons[card]->SetLabelText("?");
        SetCardColour(card, wxColour(FaceDownColour));
    }
    m_shownCards.clear();
    m_board.ForgetOpenCard();
    // The clicks that came meanwhile, in their order; a card gone takes none.
    while (!m_heldCards.empty() && !m_wait.IsWaiting()) {
        const size_t card = m_heldCards.front();
        m_heldCards.pop_front();
        if (theData != nullptr && m_buttons[card]->IsShown())
            TurnCard(card);
    }
}
