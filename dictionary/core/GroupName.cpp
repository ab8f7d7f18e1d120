#include "dictionary/core/GroupName.h"

#include "data/UserInterface.h"

#include <wx/translation.h>

bool IsStorableGroupName(const wxString& name)
{
    return name.find(';') == wxString::npos;
}

bool CheckStorableGroupName(const wxString& name)
{
    if (IsStorableGroupName(name))
        return true;
    Ui().ShowError(_("Group name can not contain ';'"));
    return false;
}
