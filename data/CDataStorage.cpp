// The course files' members, which the course files answer, the web
// address, and the course as a course file's reader fills it.
#include "data/CDataParts.h"
#include "data/UserInterface.h"

#include <wx/translation.h>

// The course file members hold no logic of their own. They pass straight to courseFiles, which is
// built with a reference to this CData and with the records, so its work can reach back into this
// object.
wxString CData::GetDictFolder() const
{
    return m_parts->courseFiles.GetDictFolder();
}

int CData::ListCourses(wxArrayString& names) const
{
    return m_parts->courseFiles.ListCourses(names);
}

bool CData::ImportCourse(const wxString& path)
{
    return m_parts->courseFiles.ImportCourse(path);
}

void CData::RemoveStaleTemporaries() const
{
    m_parts->courseFiles.RemoveStaleTemporaries();
}

void CData::LoadCourse()
{
    m_parts->courseFiles.LoadCourse();
}

bool CData::SaveCourse()
{
    return m_parts->courseFiles.SaveCourse();
}

void CData::AutosaveCourse()
{
    // The autosave timer's tick ends up here, through CDataEventHandler::OnTimer, which skips the
    // call while autosave is held.
    m_parts->courseFiles.AutosaveCourse();
}

void CData::WaitForAutosave()
{
    m_parts->courseFiles.WaitForAutosave();
}

bool CData::SaveCourseAs(const wxString& name)
{
    return m_parts->courseFiles.SaveCourseAs(name);
}

wxString CData::CourseName() const
{
    return m_parts->courseFiles.CourseName();
}

void CData::NameCourse(const wxString& name)
{
    m_parts->courseFiles.NameCourse(name);
}

void CData::WriteCourseLines(LineWriter& out) const
{
    m_parts->courseFiles.WriteCourseLines(out);
}

bool CData::OpenUrl(const wxString& url)
{
    // On failure the learner has already been told, with the address in quotes, so a caller needs
    // the result only to decide what to do next.
    if (Ui().OpenUrl(url))
        return true;
    Ui().ShowError(_("Failed to open url") + " \"" + url + "\"");
    return false;
}

// --- course file ------------------------------------------------------------------

CourseFileTarget& CData::FileTarget()
{
    // The target is a member of the parts, so the reference is good only as long as they are.
    return m_parts->fileLoad;
}

bool CData::IsSaving() const
{
    return m_parts->courseFiles.IsSaving();
}
