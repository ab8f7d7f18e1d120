// The Dictionary page's translation rows, their commands and counters.
#include "dictionary/WordEdit.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/ListRows.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

void WordEdit::AppendTranslation(const wxString& text, int nativeId)
{
    // The row may be shortened, so the id goes with it and later commands work by that id instead
    // of the visible text.
    const int row = m_translations->Append(ShownRows(m_translations)(text), IdAsClientData(nativeId));
    m_translations->SetSelection(row);
    // The word's tick depends on all its translations, so one more can change it.
    // ShowTranslation() then fills the counters for the row just selected.
    UpdateWordInUse();
    ShowTranslation();
}

void WordEdit::SetSelectedTranslationText(const wxString& text)
{
    const int row = m_translations->GetSelection();
    if (row != wxNOT_FOUND)
        m_translations->SetString(static_cast<unsigned>(row), ShownRows(m_translations)(text));
}

void WordEdit::RemoveSelectedTranslation()
{
    DeleteSelectedRow(m_translations);
    // Losing a translation can clear the word's tick, for example when it was the last one still
    // to learn. The controls below the list are then refreshed, as their translation is gone.
    UpdateWordInUse();
    ShowTranslation();
}

void WordEdit::StoreTranslationInUse()
{
    const int id = GetSelectedTranslationId();
    if (id == -1) {
        // The box may just have been toggled with no translation behind it, so it is drawn again
        // from the current selection and nothing is stored.
        ShowTranslation();
        return;
    }
    theData->SetNativeToLearn(id, m_translationInUse->GetValue());
    // With two translations of which one is to learn, clearing that one also clears the word's
    // tick.
    UpdateWordInUse();
}

void WordEdit::OnTranslationInUse(wxCommandEvent&)
{
    StoreTranslationInUse();
}

void WordEdit::OnTranslationDoubleClick(wxCommandEvent&)
{
    // SetValue() sends no event, so the new state has to be stored by the explicit call that
    // follows.
    m_translationInUse->SetValue(!m_translationInUse->GetValue());
    StoreTranslationInUse();
}

void WordEdit::OnRightAnswers(wxSpinEvent&)
{
    const int id = GetSelectedTranslationId();
    if (id != -1)
        theData->SetRight(id, m_right->GetValue(), false);
}

void WordEdit::OnWrongAnswers(wxSpinEvent&)
{
    const int id = GetSelectedTranslationId();
    if (id != -1)
        theData->SetWrong(id, m_wrong->GetValue(), false);
}

void WordEdit::OnAddTranslation(wxCommandEvent&)
{
    const int wordId = GetSelectedWordId();
    if (wordId == -1)
        return;
    wxString text;
    TextQuestion question(_("Native word"), _("Please enter a new native word"), wxEmptyString, this);
    question.trimmed = true;
    if (!Ui().AskForText(question, text) || text.empty())
        return;
    int nativeId = -1;
    if (!theData->AddNative(wordId, ToCourse(text), nativeId))
        return;
    AppendTranslation(text, nativeId);
}

void WordEdit::OnEditTranslation(wxCommandEvent&)
{
    const int nativeId = GetSelectedTranslationId();
    if (nativeId == -1)
        return;
    // The full text is taken from the course because the row may be cut; editing the row's text
    // would lose the rest.
    const wxString current = FromCourse(theData->GetNativeText(nativeId));
    wxString text;
    TextQuestion question(_("Native word"), _("Please enter a native word"), current, this);
    question.trimmed = true;
    // Unchanged text must end here, since the duplicate search below would otherwise find the
    // translation itself.
    if (!Ui().AskForText(question, text) || text.empty() ||
        text == current)
        return;
    // A word's translations stay distinct: removing one finds it by its text.
    if (theData->FindNative(theData->GetNativeWordId(nativeId), ToCourse(text)) != -1)
        return;
    if (theData->SetNativeText(nativeId, ToCourse(text)))
        SetSelectedTranslationText(text);
}

void WordEdit::OnRemoveTranslation(wxCommandEvent&)
{
    const int nativeId = GetSelectedTranslationId();
    if (nativeId == -1)
        return;
    // Shortened so that a very long translation does not stretch the question.
    const wxString quoted = ShownText(GetSelectedTranslationText(), QuotedCharacters);
    const wxString question = wxString::Format(_("Are you sure to remove the word '%s' ?"), quoted);
    if (!Ui().AskYesNo(question, this))
        return;
    // If the course refuses, the row and the word's tick are left alone.
    if (!theData->RemoveNative(nativeId))
        return;
    RemoveSelectedTranslation();
}
