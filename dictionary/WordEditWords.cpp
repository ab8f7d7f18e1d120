// The Dictionary page's word rows and word commands.
#include "dictionary/WordEdit.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/WordRowList.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/textctrl.h>

void WordEdit::AppendWord(const wxString& text, int foreignId)
{
    m_words->Append(text, foreignId);
    // The new row is the last one: after three rows it is the fourth, at index 3. ShowWord() then
    // brings the other controls in line with it.
    m_words->Select(m_words->GetCount() - 1);
    ShowWord();
}

void WordEdit::SetSelectedWordText(const wxString& text)
{
    m_words->SetRowText(m_words->GetSelection(), text);
}

void WordEdit::RemoveSelectedWord()
{
    m_words->Remove(m_words->GetSelection());
    // The selection has changed, so the remaining controls must stop showing the removed word's
    // data.
    ShowWord();
}

void WordEdit::OnAddWord(wxCommandEvent&)
{
    wxString text;
    TextQuestion question(_("Foreign word"), _("Please enter a new foreign word"), wxEmptyString, this);
    question.trimmed = true;
    if (!Ui().AskForText(question, text) || text.empty())
        return;
    int id = -1;
    if (!theData->AddWord(ToCourse(text), id))
        return;
    AppendWord(text, id);
}

void WordEdit::OnEditWord(wxCommandEvent&)
{
    // The word is renamed by its text and not by its id, so the present text is needed both as the
    // suggestion and as the key.
    const wxString current = GetSelectedWordText();
    if (current.empty())
        return;
    wxString text;
    TextQuestion question(_("Foreign word"), _("Please enter a foreign word"), current, this);
    question.trimmed = true;
    question.centred = false;
    if (!Ui().AskForText(question, text) || text.empty() ||
        text == current)
        return;
    if (!theData->RenameWord(ToCourse(current), ToCourse(text)))
        return;
    SetSelectedWordText(text);
}

void WordEdit::OnRemoveWord(wxCommandEvent&)
{
    const int id = GetSelectedWordId();
    if (id == -1)
        return;
    const wxString quoted = ShownText(GetSelectedWordText(), QuotedCharacters);
    const wxString question = wxString::Format(_("Are you sure to remove the word '%s' ?"), quoted);
    if (!Ui().AskYesNo(question, this))
        return;
    // The row is removed only after the course has let the word go.
    if (!theData->RemoveWord(id))
        return;
    RemoveSelectedWord();
}

void WordEdit::OnCopyWord(wxCommandEvent&)
{
    const wxString text = GetSelectedWordText();
    if (text.empty())
        return;
    // Opening can fail while another program holds the clipboard; the copy is then skipped without
    // a message. After SetData() the clipboard owns the data object, so it must not be deleted
    // here.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

void WordEdit::StoreWordInUse()
{
    const int id = GetSelectedWordId();
    // Nothing to mark: show the stored state again rather than a tick that
    // no translation holds.
    if (id == -1 || theData->CountNatives(id) == 0) {
        UpdateWordInUse();
        return;
    }
    const bool toLearn = m_wordInUse->GetValue();
    // This writes the state to every translation of the word, so the box of the translation on
    // show is set to match. Setting that box sends no event and therefore causes no second store.
    theData->SetWordToLearn(id, toLearn);
    m_translationInUse->SetValue(toLearn);
}

void WordEdit::OnWordInUse(wxCommandEvent&)
{
    StoreWordInUse();
}

void WordEdit::OnWordDoubleClick(wxCommandEvent&)
{
    // A double click acts as a click on the box, but SetValue() sends no event, so the store is
    // called directly.
    m_wordInUse->SetValue(!m_wordInUse->GetValue());
    StoreWordInUse();
}

void WordEdit::OnSpellingText(wxCommandEvent&)
{
    const int id = GetSelectedWordId();
    // Without a selected word there is nothing the typed spelling could belong to.
    if (id == -1)
        return;
    theData->SetSpelling(id, ToCourse(m_spelling));
}
