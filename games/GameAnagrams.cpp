/*
 * Runs a puzzle in which the learner rebuilds a word from its sorted letters. NewWord fills two
 * rows with one box for each letter, and PlaceLetter puts a letter into the answer by linking the
 * two boxes through their indexes. Double clicks and typed keys both reach it through
 * MoveIntoAnswer, which then calls CheckAnswer; OnAnswerDClick and TakeBackLast undo a link on
 * both sides. m_current is the answer box chosen by a click, and while it is null a letter goes to
 * the first free box.
 */
#include "games/GameAnagrams.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "games/FocusOffSizer.h"
#include "games/core/AnagramRules.h"
#include "games/core/GameWords.h"
#include "games/wxBoxPanel.h"
#include "widgets/FocusWhenShown.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"
#include "widgets/WrappingText.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

namespace {

const long ID_STATICTEXT1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_STATICTEXT4 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_BUTTON3 = wxNewId();
const long ID_STATICLINE1 = wxNewId();
const long ID_STATICTEXT5 = wxNewId();

const wxSize BoxSize(30, 30);
const int BoxBorder = 5;
// A word too long for the page's width gets narrower boxes, closer together.
const int MinBoxSide = 12;
const int NarrowBoxBorder = 2;

// A word of more letters than the screen's width holds boxes of the
// smallest size is passed over: each letter is a window of its own, and a
// word of megabytes would make millions.
size_t MostLetters()
{
    // A letter takes at least 12 + 2 * 2 = 16 pixels, and the row has a border of 5 on either
    // side: a screen 1920 wide holds 1910 / 16 = 119 letters.
    const int cell = MinBoxSide + 2 * NarrowBoxBorder;
    return static_cast<size_t>(std::max(1, (wxGetDisplaySize().GetWidth() - 2 * 5) / cell));
}

wxBoxPanel* BoxAt(wxBoxSizer* row, int index)
{
    // The null past the end is what stops the loops that count up through AnswerBox and LetterBox.
    if (index < 0 || static_cast<size_t>(index) >= row->GetItemCount())
        return nullptr;
    return dynamic_cast<wxBoxPanel*>(row->GetItem(static_cast<size_t>(index))->GetWindow());
}

// Selects the one box of the row and clears the selection of the others.
void SelectOnly(wxBoxSizer* row, wxBoxPanel* chosen)
{
    for (wxSizerItem* item : row->GetChildren()) {
        if (auto* box = dynamic_cast<wxBoxPanel*>(item->GetWindow()))
            box->SetSelected(box == chosen);
    }
}

} // namespace

wxBEGIN_EVENT_TABLE(GameAnagrams, wxPanel)
wxEND_EVENT_TABLE()

GameAnagrams::GameAnagrams(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto text = [&](long textId, const wxString& label, const char* name) {
        return new wxStaticText(this, textId, label, wxDefaultPosition, wxDefaultSize, 0, name);
    };
    const wxSizerFlags captionFlags = wxSizerFlags().CentreHorizontal().Border(wxTOP | wxLEFT | wxRIGHT, 5);
    // FitBoxes and MostLetters take this border of 5 off the width on both sides, so the three
    // must change together.
    const wxSizerFlags rowFlags = wxSizerFlags().CentreHorizontal().Border(wxALL, 5);

    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    m_mainSizer->Add(text(ID_STATICTEXT1, _("Answer"), "ID_STATICTEXT1"), captionFlags);
    m_answerSizer = new wxBoxSizer(wxHORIZONTAL);
    m_mainSizer->Add(m_answerSizer, rowFlags);
    m_mainSizer->Add(text(ID_STATICTEXT2, _("Foreign word"), "ID_STATICTEXT2"), captionFlags);
    m_letterSizer = new wxBoxSizer(wxHORIZONTAL);
    m_mainSizer->Add(m_letterSizer, rowFlags);
    // TRANSLATORS: caption of the translations of the word to rebuild
    m_mainSizer->Add(text(ID_STATICTEXT3, _("Natives"), "ID_STATICTEXT3"), rowFlags);
    m_nativesText = new WrappingText(this, ID_STATICTEXT4, wxEmptyString, wxALIGN_CENTRE_HORIZONTAL,
                                     "ID_STATICTEXT4");
    m_nativesText->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_DEFAULT).Bold()));
    m_mainSizer->Add(m_nativesText, wxSizerFlags().Expand().Border(wxALL, 5));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto button = [&](long buttonId, const wxString& label, const char* name) {
        auto* control = new wxButton(this, buttonId, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                     name);
        buttons->Add(control, wxSizerFlags().Border(wxALL, 5));
        return control;
    };
    button(ID_BUTTON1, _("&Answer"), "ID_BUTTON1")->Bind(wxEVT_BUTTON, &GameAnagrams::OnAnswer, this);
    // TRANSLATORS: button that shows the translations of the word to rebuild
    button(ID_BUTTON2, _("Na&tive"), "ID_BUTTON2")->Bind(wxEVT_BUTTON, &GameAnagrams::OnNative, this);
    button(ID_BUTTON3, _("&Next"), "ID_BUTTON3")->Bind(wxEVT_BUTTON, &GameAnagrams::OnNext, this);
    // A letter typed with the focus on a button goes into the answer too.
    for (long buttonId : {ID_BUTTON1, ID_BUTTON2, ID_BUTTON3})
        FindWindow(buttonId)->Bind(wxEVT_CHAR, &GameAnagrams::OnKey, this);
    m_mainSizer->Add(buttons, wxSizerFlags(1).CentreHorizontal().Border(wxALL, 15));
    m_mainSizer->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                      "ID_STATICLINE1"),
                     wxSizerFlags().Expand().Border(wxALL, 5));
    m_mainSizer->Add(new WrappingText(this, ID_STATICTEXT5,
                                      _("Double click the character box to move it to the answer. Click the answer "
                                        "box to choose position. Double click the answer box to clear the answer."),
                                      0, "ID_STATICTEXT5"),
                     wxSizerFlags().Expand().Border(wxALL, 5));
    SetSizer(m_mainSizer);
    m_mainSizer->Fit(this);
    m_mainSizer->SetSizeHints(this);
    // Both row sizers exist by now; FitBoxes uses them without a null check.
    Bind(wxEVT_SIZE, &GameAnagrams::OnSize, this);
}

void GameAnagrams::FitBoxes(int width)
{
    const int count = static_cast<int>(m_letterSizer->GetItemCount());
    if (count == 0)
        return;
    // The room of one box with its border, inside the row's own border.
    const int cell = (width - 2 * 5) / count;
    // With 10 letters, a panel 410 wide gives cells of 40, just enough for a box of 30 and its
    // wide borders. At 310 the cells are 30, so the border drops to 2 and the side to 26. In cells
    // under 16 the side stays at 12 and the row runs past its room.
    const int border = cell >= BoxSize.x + 2 * BoxBorder ? BoxBorder : NarrowBoxBorder;
    const int side = std::max(MinBoxSide, std::min(BoxSize.x, cell - 2 * border));
    for (wxBoxSizer* row : {m_answerSizer, m_letterSizer}) {
        for (wxSizerItem* item : row->GetChildren()) {
            item->SetBorder(border);
            if (wxWindow* box = item->GetWindow())
                box->SetMinSize(wxSize(side, side));
        }
    }
}

void GameAnagrams::OnSize(wxSizeEvent& event)
{
    // Before the panel's own layout, which follows.
    FitBoxes(event.GetSize().x);
    // Skip lets the event go on to the panel's default handling; without it the new box sizes
    // would not be laid out.
    event.Skip();
}

GameAnagrams::~GameAnagrams()
{
}

void GameAnagrams::Start()
{
    if (theData == nullptr)
        return;
    // Done here and not in NewWord, so that the Next button does not shuffle again.
    theData->ShuffleWords();
    NewWord();
}

void GameAnagrams::NewWord()
{
    if (theData == nullptr)
        return;
    m_wordId = NextWordRestartingOnce(*theData, 0, MostLetters());
    // With no word to give, the boxes and m_word stay as they were, while the -1 turns off OnKey
    // and ShowNatives.
    if (m_wordId == -1)
        return;

    // Nothing between here and Thaw may return early, or the panel would stay frozen.
    Freeze();
    m_nativesText->SetText(wxEmptyString);
    m_word = FromCourse(theData->GetWordText(m_wordId));
    const wxArrayString letters = SortedLetters(m_word);
    // Has to come before the two Clear calls, which destroy the boxes that may hold the focus.
    if (wxWindow* next = FindWindow(ID_BUTTON3)) {
        FocusOffSizer(m_answerSizer, next);
        FocusOffSizer(m_letterSizer, next);
    }
    m_answerSizer->Clear(true);
    m_letterSizer->Clear(true);
    // It may point to a box just destroyed.
    m_current = nullptr;
    for (size_t i = 0; i < letters.size(); ++i) {
        // The index is also the box's place in its sizer, and LetterBox and AnswerBox rely on that
        // when they follow a link.
        const int index = static_cast<int>(i);
        auto* answer = new wxBoxPanel(this, index, BoxSize, wxEmptyString);
        m_answerSizer->Add(answer, wxSizerFlags().Border(wxALL, BoxBorder));
        answer->Bind(wxEVT_LEFT_DOWN, &GameAnagrams::OnAnswerClick, this);
        answer->Bind(wxEVT_LEFT_DCLICK, &GameAnagrams::OnAnswerDClick, this);
        auto* letter = new wxBoxPanel(this, index, BoxSize, letters[i]);
        m_letterSizer->Add(letter, wxSizerFlags().Border(wxALL, BoxBorder));
        letter->Bind(wxEVT_LEFT_DOWN, &GameAnagrams::OnLetterClick, this);
        letter->Bind(wxEVT_LEFT_DCLICK, &GameAnagrams::OnLetterDClick, this);
        // The answer row is one stop of the Tab key, its first box: the keys
        // play the whole board from there.
        for (wxBoxPanel* box : {answer, letter}) {
            box->Bind(wxEVT_CHAR, &GameAnagrams::OnKey, this);
            // The answer box is already in its sizer here, so AnswerBox(0) finds the first one
            // even in the first pass.
            if (box != AnswerBox(0))
                box->SetCanFocus(false);
        }
    }
    // A new word changes the number of boxes without a size event, so the fit is made here as
    // well.
    FitBoxes(GetClientSize().x);
    m_mainSizer->Layout();
    Thaw();
    if (wxBoxPanel* first = AnswerBox(0))
        FocusWhenShown(first);
}

wxBoxPanel* GameAnagrams::LetterBox(int index) const
{
    return BoxAt(m_letterSizer, index);
}

wxBoxPanel* GameAnagrams::AnswerBox(int index) const
{
    return BoxAt(m_answerSizer, index);
}

void GameAnagrams::ShowNatives()
{
    if (theData == nullptr || m_wordId == -1)
        return;
    // Translations come from the course: an '&' in them is text, not a mnemonic.
    m_nativesText->SetText(theData->GetNativesText(m_wordId));
    // The translations may need another height than the text before, which moves the controls
    // below.
    m_mainSizer->Layout();
}

// No box is marked until CheckAnagram reports the row complete, so a half-filled answer gives
// nothing away. As it runs after each placed letter, the last one brings the marks without a key
// or button.
void GameAnagrams::CheckAnswer()
{
    std::vector<wxString> labels;
    for (int i = 0; AnswerBox(i) != nullptr; ++i)
        labels.push_back(AnswerBox(i)->IsLinked() ? AnswerBox(i)->GetLabel() : wxString());
    const AnagramCheck check = CheckAnagram(labels, m_word);
    if (!check.complete)
        return;
    for (size_t i = 0; i < check.right.size(); ++i) {
        if (check.right[i])
            AnswerBox(static_cast<int>(i))->SetRight(true);
        else
            AnswerBox(static_cast<int>(i))->SetWrong(true);
    }
    if (check.solved)
        ShowNatives();
}

void GameAnagrams::OnAnswer(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    Ui().ShowBox(ShownText(m_word, QuotedCharacters), InformationBox(_("Answer")));
}

void GameAnagrams::OnNative(wxCommandEvent&)
{
    ShowNatives();
}

void GameAnagrams::OnNext(wxCommandEvent&)
{
    NewWord();
}

void GameAnagrams::OnLetterClick(wxMouseEvent& event)
{
    auto* letter = dynamic_cast<wxBoxPanel*>(event.GetEventObject());
    if (theData == nullptr || letter == nullptr || letter->IsLinked())
        return;
    SelectOnly(m_letterSizer, letter);
}

void GameAnagrams::OnAnswerClick(wxMouseEvent& event)
{
    auto* answer = dynamic_cast<wxBoxPanel*>(event.GetEventObject());
    if (theData == nullptr || answer == nullptr)
        return;
    SelectOnly(m_answerSizer, answer);
    // The next letter goes here even when the box is filled; MoveIntoAnswer frees the letter it
    // replaces.
    m_current = answer;
}

void GameAnagrams::OnAnswerDClick(wxMouseEvent& event)
{
    auto* answer = dynamic_cast<wxBoxPanel*>(event.GetEventObject());
    if (theData == nullptr || answer == nullptr || !answer->IsLinked())
        return;
    // The link leads back to the letter's box, so it is followed before the answer box is reset.
    if (wxBoxPanel* letter = LetterBox(answer->GetLink()))
        letter->Reset();
    answer->Reset();
    // MoveIntoAnswer takes an empty label for a free box, so the label has to go too; the letter's
    // box gets Reset alone.
    answer->ClearLabel();
    // The first press of the double click made this box the chosen one. Forgetting it sends the
    // next letter to the first free box.
    m_current = nullptr;
}

// Links the pair both ways: the answer's link finds the letter to give back, the letter's link
// marks it as used. With letter 4 put into answer box 0, the answer links to 4 and the letter to
// 0.
void GameAnagrams::PlaceLetter(wxBoxPanel* letter, wxBoxPanel* answer)
{
    answer->SetLabel(letter->GetLabel());
    answer->SetLink(letter->GetIndex());
    letter->SetLink(answer->GetIndex());
}

bool GameAnagrams::MoveIntoAnswer(wxBoxPanel* letter)
{
    // A chosen box goes before the first free one. Its old letter is released first, or that
    // letter would stay marked as used with no answer box leading to it.
    if (m_current != nullptr) {
        if (m_current->IsLinked()) {
            if (wxBoxPanel* old = LetterBox(m_current->GetLink()))
                old->Reset();
        }
        PlaceLetter(letter, m_current);
        // A choice serves for one letter only.
        m_current = nullptr;
        CheckAnswer();
        return true;
    }
    for (int i = 0; AnswerBox(i) != nullptr; ++i) {
        wxBoxPanel* answer = AnswerBox(i);
        if (answer->GetLabel().empty()) {
            PlaceLetter(letter, answer);
            CheckAnswer();
            return true;
        }
    }
    return false;
}

void GameAnagrams::OnLetterDClick(wxMouseEvent& event)
{
    auto* letter = dynamic_cast<wxBoxPanel*>(event.GetEventObject());
    // The first press of a double click reaches OnLetterClick, which selects a free letter, so the
    // selection is in place when the second press arrives here.
    if (theData == nullptr || letter == nullptr || !letter->IsSelected())
        return;
    MoveIntoAnswer(letter);
}

// Takes back the rightmost letter, not the latest: after filling boxes 0, 3 and 1 in that order,
// box 3 is emptied first.
void GameAnagrams::TakeBackLast()
{
    for (int i = static_cast<int>(m_answerSizer->GetItemCount()) - 1; i >= 0; --i) {
        wxBoxPanel* answer = AnswerBox(i);
        if (answer == nullptr || !answer->IsLinked())
            continue;
        if (wxBoxPanel* letter = LetterBox(answer->GetLink()))
            letter->Reset();
        answer->Reset();
        answer->ClearLabel();
        m_current = nullptr;
        return;
    }
}

void GameAnagrams::OnKey(wxKeyEvent& event)
{
    // Shift is ignored because capitals need it; a key with Ctrl or Alt is passed on, so that the
    // buttons' mnemonics keep working.
    const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
    const wxChar typed = event.GetUnicodeKey();
    if (theData == nullptr || m_wordId == -1 || modifiers != wxMOD_NONE || typed == WXK_NONE) {
        event.Skip();
        return;
    }
    // On a button Space and Return press it, as everywhere.
    const bool onButton = dynamic_cast<wxButton*>(event.GetEventObject()) != nullptr;
    // Tested before the button cases, so Backspace takes a letter back wherever the focus is among
    // the boxes and buttons.
    if (typed == WXK_BACK) {
        TakeBackLast();
    } else if (onButton && (typed == ' ' || typed == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)) {
        event.Skip();
    } else if (typed == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        CheckAnswer();
    } else if (typed >= ' ' && typed != WXK_DELETE) {
        // A used letter leaves an empty string in its place, so that positions in the list stay
        // box indexes: for a, b, b with the first b used, the list is a, empty, b, and the free b
        // is still at 2.
        std::vector<wxString> free;
        for (int i = 0; LetterBox(i) != nullptr; ++i)
            free.push_back(LetterBox(i)->IsLinked() ? wxString() : LetterBox(i)->GetLabel());
        const int index = LetterForTypedChar(free, typed);
        if (index == -1 || !MoveIntoAnswer(LetterBox(index))) {
            event.Skip();
            return;
        }
    } else {
        event.Skip();
    }
}
