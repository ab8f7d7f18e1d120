// The Dictionary page's group memberships and group commands.
#include "dictionary/WordEdit.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/ListRows.h"
#include "dictionary/core/GroupName.h"
#include "widgets/WindowText.h"

#include <wx/checklst.h>

void WordEdit::OnGroupToggled(wxCommandEvent& event)
{
    const int wordId = GetSelectedWordId();
    // The event carries the row whose tick changed, which need not be the selected row. The tick
    // has already changed by now, so IsChecked() below gives the new state.
    const int item = event.GetInt();
    if (wordId == -1 || item < 0 || item >= static_cast<int>(m_groups->GetCount()))
        return;
    const wxString name = m_groups->GetString(static_cast<unsigned>(item));
    if (name.empty())
        return;
    theData->SetWordGroup(wordId, ToCourse(name), m_groups->IsChecked(static_cast<unsigned>(item)));
}

void WordEdit::OnAddGroup(wxCommandEvent&)
{
    wxString name;
    TextQuestion question(_("Word group name"), _("Please enter a word group"), wxEmptyString, this);
    question.trimmed = true;
    // The answer is trimmed, so a name of spaces only counts as empty and ends here.
    if (!Ui().AskForText(question, name) || name.empty())
        return;
    if (!CheckStorableGroupName(name))
        return;
    int id = -1;
    // A false result is reported as a duplicate name, and no row is added.
    if (!theData->AddGroup(ToCourse(name), id)) {
        Ui().ShowError(_("Group already exists"));
        return;
    }
    m_groups->Append(name);
}

void WordEdit::OnRemoveGroup(wxCommandEvent&)
{
    const int item = m_groups->GetSelection();
    if (item == wxNOT_FOUND)
        return;
    const wxString name = m_groups->GetString(static_cast<unsigned>(item));
    // This is tested before the question, so the user is not asked to confirm a removal that would
    // then be refused.
    if (theData->IsGroupActive(ToCourse(name))) {
        Ui().ShowError(_("You can not remove active group"));
        return;
    }
    if (!Ui().AskYesNo(wxString::Format(_("Are you sure to remove the group '%s' ?"), name), this))
        return;
    if (theData->RemoveGroup(ToCourse(name)))
        DeleteSelectedRow(m_groups);
}
