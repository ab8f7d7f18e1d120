#pragma once

#include "data/BackgroundSave.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class CData;
class CourseRecords;
class LineWriter;

// The course files: their folder, the list of them, the import of one, and
// the load and save of the course in memory under its own name. It works on
// the course through the course data's public members and writes the records
// as they write themselves; CData's members of the same names say what each
// does.
class CourseFiles
{
public:
    CourseFiles(CData& data, const CourseRecords& records) : m_data(data), m_records(records) {}
    CourseFiles(const CourseFiles&) = delete;
    CourseFiles& operator=(const CourseFiles&) = delete;

    wxString GetDictFolder() const;
    int ListCourses(wxArrayString& names) const;
    bool ImportCourse(const wxString& path);
    // Whether the course name has a file in the course folder.
    bool HasCourseFile(const wxString& name) const;
    // The course whose file was written last (of two at the same moment, the
    // first by name); empty when the course folder holds none.
    wxString LastSavedCourse() const;
    void RemoveStaleTemporaries() const;

    void LoadCourse();
    bool SaveCourse();
    void AutosaveCourse();
    void WaitForAutosave() { m_background.Wait(); }
    bool SaveCourseAs(const wxString& name);
    wxString CourseName() const;
    void NameCourse(const wxString& name);
    void WriteCourseLines(LineWriter& out) const;
    bool IsSaving() const { return m_saving; }

private:
    // The course folder, not made here.
    static wxString DictPath();
    bool KeepUnreadCourseFile();
    bool WriteCourseFile(const wxString& name);
    // The steps every save of the course takes before it writes: true with
    // the path to write; false when nothing is to be written, with saved
    // telling whether that counts as saved (a box has said why not).
    bool ReadyToWrite(const wxString& name, wxString& path, bool& saved);

    CData& m_data;
    const CourseRecords& m_records;
    wxString m_courseName; // the course in memory's own name; empty until named
    // A course file that the last load could not read to its end and that
    // is not yet copied aside (the copy is made at the load, or else before
    // the next save replaces the file).
    wxString m_unreadCourseFile;
    // A course file that the last load could not read at all: no save of
    // the course in memory replaces it.
    wxString m_unreadableCourseFile;
    bool m_saving = false; // a save is under way (a tick can come from its message box)
    // The course in memory was read from its file, named by the learner or
    // saved. One that a start found no file for is not the learner's: while
    // it holds nothing, its save makes no file.
    bool m_made = false;
    // The autosave in a child process; any save in the window's own time
    // cancels it first, since it writes what is newer.
    BackgroundSave m_background;
};
