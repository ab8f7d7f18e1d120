/*
 * Tests group names for a semicolon, the one character refused, in both string forms; an empty
 * name passes, and only CheckStorableGroupName shows an error.
 */
#include "dictionary/core/GroupName.h"

#include "data/UserInterface.h"

#include <wx/translation.h>

bool IsStorableGroupName(const wxString& name)
{
    return name.find(';') == wxString::npos;
}

bool IsStorableGroupNameUtf8(std::string_view name)
{
    return name.find(';') == std::string_view::npos;
}

bool CheckStorableGroupName(const wxString& name)
{
    if (IsStorableGroupName(name))
        return true;
    Ui().ShowError(_("Group name can not contain ';'"));
    return false;
}
