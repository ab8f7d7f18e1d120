// Placeholders: folders, course list, import and both files come next.
#include "data/AppFolders.h"
#include "data/CData.h"

#include <wx/translation.h>

wxString CData::GetDictFolder() const
{
    return EnsureFolder(GetHomeFolder() + "dict" + PathSeparator(), _("Can not create dictionary directory"));
}

int CData::ListCourses(wxArrayString& names) const
{
    return -1;
}

bool CData::ImportCourse(const wxString& path)
{
    return false;
}

bool CData::OpenUrl(const wxString& url)
{
    return false;
}

void CData::LoadCourse()
{
}

bool CData::SaveCourse()
{
    return true;
}

void CData::ParseSettingLine(wxChar section, const wxString& text, bool global)
{
}

void CData::LoadSettings()
{
}

bool CData::SaveSettings(const WindowPlacement& placement)
{
    return true;
}
