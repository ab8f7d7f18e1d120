// The Dictionary page's expression rows and commands.
#include "dictionary/WordEdit.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/ListRows.h"
#include "dictionary/DlgExpression.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"

#include <wx/listbox.h>

namespace {

// The row as the list shows it: cut to its width.
wxString ExpressionRow(wxWindow* list, const wxString& text, const wxString& translation)
{
    // An empty translation drops the dash as well: "run" alone stays "run", while "run" with
    // "laufen" becomes "run - laufen", before the row is shortened.
    return ShownRows(list)(translation.empty() ? text : text + " - " + translation);
}

} // namespace

void WordEdit::SetSelectedExpressionText(const wxString& text, const wxString& translation)
{
    const int row = m_expressions->GetSelection();
    // Only the label changes; the id stored with the row stays, so the row still stands for the
    // same expression.
    if (row != wxNOT_FOUND)
        m_expressions->SetString(static_cast<unsigned>(row), ExpressionRow(m_expressions, text, translation));
}

void WordEdit::RemoveSelectedExpression()
{
    DeleteSelectedRow(m_expressions);
}

void WordEdit::OnAddExpression(wxCommandEvent&)
{
    const int wordId = GetSelectedWordId();
    // An expression belongs to a word, so the dialog is not opened while none is selected.
    if (wordId == -1)
        return;
    DlgExpression dialog(this, wxID_ANY);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString text = dialog.GetForeign();
    const wxString translation = dialog.GetNative();
    int id = -1;
    if (!theData->AddExpression(wordId, ToCourse(text), ToCourse(translation), id))
        return;
    // The course is written first and fills in the id that the new row carries. An expression it
    // refuses leaves the list as it was.
    const int row = m_expressions->Append(ExpressionRow(m_expressions, text, translation), IdAsClientData(id));
    m_expressions->SetSelection(row);
}

void WordEdit::OnEditExpression(wxCommandEvent&)
{
    const int id = GetSelectedExpressionId();
    if (id == -1)
        return;
    DlgExpression dialog(this, wxID_ANY);
    // Both texts come from the course, because the row joins them into one string and may be cut.
    dialog.SetForeign(FromCourse(theData->GetExpressionText(id)));
    dialog.SetNative(FromCourse(theData->GetExpressionTranslation(id)));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString text = dialog.GetForeign();
    const wxString translation = dialog.GetNative();
    // The row follows the course: if the change is refused, the old text stays on show.
    if (theData->SetExpression(id, ToCourse(text), ToCourse(translation)))
        SetSelectedExpressionText(text, translation);
}

void WordEdit::OnRemoveExpression(wxCommandEvent&)
{
    const int id = GetSelectedExpressionId();
    if (id == -1)
        return;
    if (!Ui().AskYesNo(_("Are you sure to remove selected expression?"), this))
        return;
    // The row goes only once the course has dropped the expression, so the two cannot disagree.
    if (theData->RemoveExpression(id))
        RemoveSelectedExpression();
}
