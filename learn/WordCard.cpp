/*
 * Shows one entry as a large button that flips between its foreign and native text. EntryPage does
 * the stepping and calls back here: OnStepped picks the foreign side, then the entry is drawn by
 * ShowCard, which also updates the counter, the clipboard and the sound. m_foreignSide is the
 * shared state that decides what is drawn, copied and played.
 */
#include "learn/WordCard.h"

#include "data/CData.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Drawn once at start-up, so all cards share these ids; the handlers are bound to the buttons
// themselves and do not depend on them.
const long ID_BUTTON2 = wxNewId();
const long ID_BUTTON3 = wxNewId();
const long ID_BUTTON4 = wxNewId();
const long ID_CHECKBOX1 = wxNewId();
const long ID_STATICTEXT1 = wxNewId();
const long ID_BUTTON1 = wxNewId();

} // namespace

wxBEGIN_EVENT_TABLE(WordCard, wxPanel)
wxEND_EVENT_TABLE()

WordCard::WordCard(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : EntryPage(parent, id, pos, size)
{
    // This sizer belongs to the base class, whose Start lays it out again after the texts change.
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    const wxSizerFlags rowItem = wxSizerFlags().Border(wxALL, 5).CentreVertical();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_previousButton = new wxButton(this, ID_BUTTON2, _("&Previous"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ID_BUTTON2");
    row->Add(m_previousButton, rowItem);
    m_oppositeButton = new wxButton(this, ID_BUTTON3, _("&Opposite"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ID_BUTTON3");
    row->Add(m_oppositeButton, rowItem);
    m_nextButton = new wxButton(this, ID_BUTTON4, _("&Next"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTON4");
    row->Add(m_nextButton, rowItem);
    AddClipboardBox(row, ID_CHECKBOX1);
    AddCounter(row, ID_STATICTEXT1, "ID_STATICTEXT1");
    m_mainSizer->Add(row, wxSizerFlags().CentreHorizontal());

    // TRANSLATORS: the card's text before the first card is shown
    m_cardButton = new wxButton(this, ID_BUTTON1, _("Card"), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                wxDefaultValidator, "ID_BUTTON1");
    m_cardButton->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    m_cardButton->SetFont(wxFontInfo(28).Family(wxFONTFAMILY_SWISS).Bold());
    m_mainSizer->Add(m_cardButton, wxSizerFlags(1).Expand().Border(wxALL, 5));

    SetSizer(m_mainSizer);
    m_mainSizer->Fit(this);
    m_mainSizer->SetSizeHints(this);

    // Has to follow the creation of both step buttons and the clipboard box, which it
    // dereferences.
    BindSteps();
    m_oppositeButton->Bind(wxEVT_BUTTON, &WordCard::OnOpposite, this);
    // A click on the card itself flips it, just like the "&Opposite" button.
    m_cardButton->Bind(wxEVT_BUTTON, &WordCard::OnOpposite, this);

    // Replaces the 28-point size with the stored setting when a course is loaded, and needs
    // m_cardButton to exist.
    UpdateFont();
}

WordCard::~WordCard()
{
}

void WordCard::ShowNothing()
{
    // What the card showed may belong to another course.
    m_cardButton->SetLabelText(_("Card"));
    m_counterText->SetLabel(_("Word"));
}

void WordCard::UpdateFont()
{
    ApplyFontSize(m_cardButton, "card_size");
}

void WordCard::OnStepped()
{
    // Set before the entry is shown, so a new card starts on its foreign side even if the previous
    // one was left flipped.
    m_foreignSide = true;
}

void WordCard::OnOpposite(wxCommandEvent&)
{
    m_foreignSide = !m_foreignSide;
    // Guards ShowCard, which uses theData without a check of its own.
    if (theData != nullptr && !m_entries.Empty())
        ShowCard();
}

void WordCard::ShowCard()
{
    const int entry = theData->GetCurrentNative();
    if (entry == -1)
        return;
    const int word = theData->GetNativeWordId(entry);
    // A text of megabytes is cut to what the card can show before it is
    // converted and wrapped.
    const int lines = LinesOf(m_cardButton);
    // The limit depends on the button's current width and font, so it is worked out anew for each
    // showing.
    const size_t most = ShownCharacters(m_cardButton, m_cardButton->GetSize().GetWidth(), lines);
    wxString text;
    if (m_foreignSide) {
        text = ShownText(theData->GetWordText(word), most);
        // Only the foreign side carries the spelling, on a line of its own, and an empty one adds
        // no blank line.
        const wxString spelling = theData->GetSpelling(word, 3);
        if (!spelling.empty())
            text += "\n" + spelling;
    } else {
        text = ShownText(theData->GetNativeText(entry), most);
    }
    text = ShownWrapped(text, m_cardButton, lines);
    // Course text is shown as typed: an '&' must not become a mnemonic that
    // takes Alt+N from "&Next".
    m_cardButton->SetLabelText(text);
    m_cardButton->Refresh(true);
    ShowPosition();
    // Runs on every flip too, so with the box ticked the clipboard follows the side shown.
    CopyToClipboard();
    // Flipping back to the foreign side plays the word again; the native side is silent.
    if (m_foreignSide)
        theData->PlayWord(word);
}

wxString WordCard::ClipboardText(int entry) const
{
    // Takes the text from the course again, so the copy is neither cut nor wrapped like the card's
    // label and leaves out the spelling.
    return m_foreignSide ? FromCourse(theData->GetWordText(theData->GetNativeWordId(entry))) : FromCourse(theData->GetNativeText(entry));
}
