// The course commands of the main window: open, new, copy, rename and the
// active groups.
#include "app/MainFrame.h"
#include "data/CData.h"
#include "data/CourseName.h"
#include "data/UserInterface.h"
#include "dictionary/DlgGroup.h"
#include "platform/ModalWindowShown.h"
#include "widgets/CommandDialogs.h"

#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/translation.h>

void MainFrame::CourseChanged()
{
    // What an import reported belongs to the course it went into.
    if (!IsClosed())
        m_statusBar->SetStatusText(wxEmptyString, 0);
    RefreshCurrentPage();
    // The check follows the course now current, which has its own setting.
    if (!IsClosed())
        m_soundItem->Check(theData->IsSoundEnabled());
}

bool MainFrame::SaveBeforeSwitch()
{
    // A failed save has shown its own error box.
    return !IsClosed() && theData->SaveCourse();
}

void MainFrame::OpenCourseFile(wxCommandEvent&)
{
    if (IsClosed())
        return;
    wxString path;
    if (!Dialogs().ChooseFile(this, _("Choose a dictionary file"), "Dictionary|*.tml", path))
        return;
    OpenCourseAt(path);
}

void MainFrame::OpenCourseAt(const wxString& path)
{
    if (IsClosed())
        return;
    // From the save to the load no autosave runs; the course keeps its own name till it is replaced.
    CData::AutosaveHold hold(*theData);
    if (!SaveBeforeSwitch())
        return;
    if (!theData->ImportCourse(path))
        return;
    theData->LoadCourse();
    CourseChanged();
}

bool MainFrame::TakeHandedCourse(const wxString& path)
{
    if (IsClosed() || m_closeAfterWork.IsDue())
        return false;
    m_handedCourses.push_back(path);
    // The window comes forward at once, over whatever is in the way; the
    // course waits for a dialog or a save under way, as a menu command would.
    if (IsIconized())
        Iconize(false);
    Raise();
    m_handOverAfterWork.Ask();
    return true;
}

void MainFrame::OpenHandedCourses()
{
    if (IsClosed() || m_closeAfterWork.IsDue() || m_handedCourses.empty())
        return;
    if (theData->IsAutosaveHeld() || IsModalWindowShown()) {
        m_handOverAfterWork.Ask();
        return;
    }
    const wxString path = m_handedCourses.front();
    m_handedCourses.pop_front();
    OpenCourseAt(path);
    if (!m_handedCourses.empty())
        m_handOverAfterWork.Ask();
}

void MainFrame::OpenCourse(wxCommandEvent&)
{
    if (IsClosed())
        return;
    wxArrayString names;
    int selection = theData->ListCourses(names);
    if (!Dialogs().ChooseOne(this, _("Please select course"), _("Courses"), names, selection))
        return;
    if (IsClosed() || selection < 0 || selection >= static_cast<int>(names.size()))
        return;
    const wxString chosen = names[selection];
    CData::AutosaveHold hold(*theData);
    // The current course too is saved before it is read again: an OK on the
    // course the dialog preselects must not drop what changed since its save.
    if (!SaveBeforeSwitch())
        return;
    theData->SetSetting('d', "file", chosen, true);
    theData->LoadCourse();
    CourseChanged();
}

void MainFrame::OnNewCourse(wxCommandEvent&)
{
    NewCourse(false);
}

void MainFrame::OnCopyCourse(wxCommandEvent&)
{
    NewCourse(true);
}

void MainFrame::NewCourse(bool copy)
{
    if (IsClosed())
        return;
    wxString typed;
    if (!Ui().AskText(_("Please enter a new course name"), _("Course name"), wxEmptyString, typed, this))
        return;
    const wxString name = NewCourseName(typed);
    if (name.empty() || IsClosed())
        return;
    // Without a course folder (its box has been shown) there is nothing to clash with.
    // The current course's name is taken even before its file exists: the save
    // below would write that file, and the new course would later replace it.
    const wxString folder = theData->GetDictFolder();
    if (name == theData->CourseName() ||
        (!folder.empty() && wxFileExists(CoursePath(folder, name)))) {
        Ui().ShowError(_("Course name already exists"));
        return;
    }
    CData::AutosaveHold hold(*theData);
    if (!SaveBeforeSwitch())
        return;

    if (copy)
        theData->MarkAllToLearn();
    else
        theData->Clear();
    theData->ResetCourseSettings();
    theData->NameCourse(name);
    CourseChanged();
}

void MainFrame::RenameCourse(wxCommandEvent&)
{
    if (IsClosed())
        return;
    const wxString old = theData->GetSetting('d', "file");
    if (old.empty())
        return;
    wxString typed;
    if (!Ui().AskText(_("Please enter a new course name"), _("Course name"), old, typed, this))
        return;
    const wxString name = PlainCourseName(typed);
    if (name.empty() || name == old || IsClosed())
        return;
    const wxString folder = theData->GetDictFolder();
    if (!folder.empty() && wxFileExists(CoursePath(folder, name))) {
        Ui().ShowError(_("Course name already exists"));
        return;
    }

    if (!theData->SaveCourseAs(name)) {
        // The course keeps its old name and file; the save has shown why.
        CourseChanged();
        return;
    }
    const wxString oldFile = CoursePath(folder, old);
    if (!folder.empty() && wxFileExists(CoursePath(folder, name)) && wxFileExists(oldFile))
        wxRemoveFile(oldFile);
    CourseChanged();
}

void MainFrame::OnActiveGroups(wxCommandEvent&)
{
    if (IsClosed())
        return;
    DlgGroup dialog(this, wxID_ANY);
    if (Dialogs().ShowModal(dialog) == wxID_OK)
        RefreshCurrentPage();
}
