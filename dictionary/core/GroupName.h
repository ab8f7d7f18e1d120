#pragma once

#include <wx/string.h>

#include <string_view>

// ";" separates the stored names of the active groups, so no group name may
// hold it.
bool IsStorableGroupName(const wxString& name);
bool IsStorableGroupNameUtf8(std::string_view name);

// IsStorableGroupName; a name that is not gets the error box.
bool CheckStorableGroupName(const wxString& name);
