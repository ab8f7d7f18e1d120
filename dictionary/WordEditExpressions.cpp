// The Dictionary page's expression rows and commands.
#include "dictionary/WordEdit.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/ListRows.h"
#include "dictionary/DlgExpression.h"

#include <wx/listbox.h>

namespace {

wxString ExpressionRow(const wxString& text, const wxString& translation)
{
    return translation.empty() ? text : text + " - " + translation;
}

} // namespace

void WordEdit::SetSelectedExpressionText(const wxString& text, const wxString& translation)
{
    const int row = m_expressions->GetSelection();
    if (row != wxNOT_FOUND)
        m_expressions->SetString(static_cast<unsigned>(row), ExpressionRow(text, translation));
}

void WordEdit::RemoveSelectedExpression()
{
    DeleteSelectedRow(m_expressions);
}

void WordEdit::OnAddExpression(wxCommandEvent&)
{
    const int wordId = GetSelectedWordId();
    if (wordId == -1)
        return;
    DlgExpression dialog(this, wxID_ANY);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString text = dialog.GetForeign();
    const wxString translation = dialog.GetNative();
    int id = -1;
    if (!theData->AddExpression(wordId, ToUtf8(text), ToUtf8(translation), id))
        return;
    const int row = m_expressions->Append(ExpressionRow(text, translation), IdAsClientData(id));
    m_expressions->SetSelection(row);
}

void WordEdit::OnEditExpression(wxCommandEvent&)
{
    const int id = GetSelectedExpressionId();
    if (id == -1)
        return;
    DlgExpression dialog(this, wxID_ANY);
    dialog.SetForeign(FromUtf8(theData->GetExpressionText(id)));
    dialog.SetNative(FromUtf8(theData->GetExpressionTranslation(id)));
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString text = dialog.GetForeign();
    const wxString translation = dialog.GetNative();
    if (theData->SetExpression(id, ToUtf8(text), ToUtf8(translation)))
        SetSelectedExpressionText(text, translation);
}

void WordEdit::OnRemoveExpression(wxCommandEvent&)
{
    const int id = GetSelectedExpressionId();
    if (id == -1)
        return;
    if (!Ui().AskYesNo(_("Are you sure to remove selected expression?"), this))
        return;
    if (theData->RemoveExpression(id))
        RemoveSelectedExpression();
}
