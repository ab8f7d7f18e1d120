#include "data/CourseFiles.h"

#include "data/AppFolders.h"
#include "data/AtomicFileWriter.h"
#include "data/CData.h"
#include "data/CourseFileReader.h"
#include "data/CourseName.h"
#include "data/CourseRecords.h"
#include "data/CourseSettings.h"
#include "data/DamagedFile.h"
#include "data/LowerCase.h"
#include "data/UserInterface.h"
#include "data/ZipLineWriter.h"
#include "data/engine/LineWriter.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

// --- folders, course list, import ---------------------------------------------

wxString CourseFiles::GetDictFolder() const
{
    return EnsureFolder(GetHomeFolder() + "dict" + PathSeparator(), _("Can not create dictionary directory"));
}

int CourseFiles::ListCourses(wxArrayString& names) const
{
    const wxString current = m_data.GetSetting('d', "file");
    const wxString folder = GetDictFolder();
    if (folder.empty() || !wxDirExists(folder))
        return -1;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return -1;
    std::vector<std::pair<wxString, wxString>> found; // lower-cased name, name
    wxString file;
    // A name beginning with a dot is hidden from the toolkit's listing alone.
    for (bool more = dir.GetFirst(&file, "*.tml", wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&file)) {
        const wxString name = file.Left(file.length() - 4);
        if (IsPlainCourseName(name))
            found.emplace_back(LowerCase(name), name);
    }
    // The file system lists in an order of its own, which changes as files
    // come and go: the learner finds a name by its letters. Names that differ
    // only in case keep one order too.
    std::sort(found.begin(), found.end());
    int index = -1;
    for (const auto& entry : found) {
        names.Add(entry.second);
        if (entry.second == current)
            index = static_cast<int>(names.GetCount()) - 1;
    }
    return index;
}

bool CourseFiles::ImportCourse(const wxString& path)
{
    if (path.empty())
        return false;
    if (!wxFileExists(path)) {
        Ui().ShowError(WithPath(_("Import file does not exist"), path));
        return false;
    }
    wxString folder, name, extension;
    wxFileName::SplitPath(path, &folder, &name, &extension);
    if (extension != "tml") {
        Ui().ShowError(WithPath(_("Incorrect import file extension"), path));
        return false;
    }
    const wxString dict = GetDictFolder();
    if (dict.empty())
        return false;
    // A name that is not a plain file name is asked for again like a clash.
    while (!IsPlainCourseName(name) || wxFileExists(CoursePath(dict, name))) {
        wxString answer;
        if (!Ui().AskText(_("Dictionary already exists"), _("Please enter a new dictionary file name"), name,
                          answer))
            return false;
        const wxString entered = CourseNameFromInput(answer);
        if (entered.empty()) {
            Ui().ShowError(_("Filename is empty"));
            continue;
        }
        name = entered;
    }
    const wxString target = CoursePath(dict, name);
    if (!CopyWhole(path, target)) {
        AtomicFileWriter::ReportFailure(target);
        return false;
    }
    m_data.SetSetting('d', "file", name, true);
    return true;
}

wxString CourseFiles::DictPath()
{
    return GetHomeFolder() + "dict" + PathSeparator();
}

bool CourseFiles::HasCourseFile(const wxString& name) const
{
    return IsPlainCourseName(name) && wxFileExists(CoursePath(DictPath(), name));
}

wxString CourseFiles::LastSavedCourse() const
{
    const wxString folder = DictPath();
    if (!wxDirExists(folder))
        return wxString();
    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return wxString();
    wxString last;
    std::filesystem::file_time_type lastTime;
    wxString file;
    for (bool more = dir.GetFirst(&file, "*.tml", wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&file)) {
        const wxString name = file.Left(file.length() - 4);
        if (!IsPlainCourseName(name))
            continue;
        std::error_code error;
        const auto time = std::filesystem::last_write_time(std::string(CoursePath(folder, name).fn_str()), error);
        if (error)
            continue;
        if (last.empty() || time > lastTime || (time == lastTime && name < last)) {
            last = name;
            lastTime = time;
        }
    }
    return last;
}

void CourseFiles::RemoveStaleTemporaries() const
{
    // Only plain files: nothing this program writes makes a folder or a link there.
    const auto removeFile = [](const wxString& path) {
        if (wxFileName::Exists(path, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW))
            wxRemoveFile(path);
    };
    const wxString home = GetHomeFolder();
    if (home.empty())
        return;
    removeFile(AtomicFileWriter::TemporaryPath(CourseSettings::FilePath()));
    // The course folder is not made here: its first use reports a failure.
    const wxString dict = home + "dict" + PathSeparator();
    if (!wxDirExists(dict))
        return;
    wxLogNull quiet;
    wxDir dir(dict);
    if (!dir.IsOpened())
        return;
    wxArrayString names;
    wxString file;
    // Course files, and the copies kept of damaged ones.
    for (const char* pattern : {"*.tml.tmp", "*.tml.bak*.tmp"}) {
        for (bool more = dir.GetFirst(&file, pattern, wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&file))
            names.Add(file);
    }
    for (const wxString& name : names)
        removeFile(dict + name);
}

// --- course file ------------------------------------------------------------------

namespace {

struct SavingScope
{
    bool& flag;
    ~SavingScope() { flag = false; }
};

wxString SavingText()
{
    // The ellipsis is no ASCII: the text is UTF-8 whatever the locale.
    return wxGetTranslation(wxString::FromUTF8(wxTRANSLATE("Saving…")));
}

} // namespace

void CourseFiles::WriteCourseLines(LineWriter& out) const
{
    out.Line('O', wxString());
    for (const SettingEntry* setting : m_data.SettingsToWrite(false))
        out.SettingLine(setting->section, setting->key, setting->value);
    m_records.WriteRecords(out);
}

void CourseFiles::LoadCourse()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // The busy cursor and the boxes below let timers run: no tick may save
    // the course in memory while its name is being replaced.
    CData::AutosaveHold hold(m_data);
    m_background.Cancel();

    const wxString folder = GetDictFolder();
    const wxString name = m_data.GetSetting('d', "file");
    wxString path = CoursePath(folder, name);
    if (!IsPlainCourseName(name) || !wxFileExists(path)) {
        m_data.ResetSetting('d', "file");
        const wxString fallback = m_data.GetSetting('d', "file");
        path = CoursePath(folder, fallback);
        if (fallback == name || !IsPlainCourseName(fallback) || !wxFileExists(path)) {
            // Nothing read: the course in memory stays, and so does its name.
            if (!m_courseName.empty())
                m_data.SetSetting('d', "file", m_courseName, true);
            m_courseName = m_data.GetSetting('d', "file");
            return;
        }
    }

    {
        BusyScope busy;
        m_data.Clear();
        m_data.ResetCourseSettings();
        m_unreadableCourseFile.clear();
        m_courseName = m_data.GetSetting('d', "file");
        CourseFileReader reader(m_data.FileTarget());
        m_unreadCourseFile = reader.ReadFile(path) ? wxString() : path;
        m_made = true;
        m_data.SetActiveGroups(ToUtf8(m_data.GetSetting('g', "active")));
    }
    // The learner hears of the damage now, not at some later save; a copy
    // that cannot be made now is tried again before the file is replaced.
    KeepUnreadCourseFile();
    m_data.ApplyAutosave();
}

wxString CourseFiles::CourseName() const
{
    return m_courseName.empty() ? m_data.GetSetting('d', "file") : m_courseName;
}

void CourseFiles::NameCourse(const wxString& name)
{
    m_data.SetSetting('d', "file", name, true);
    m_courseName = name;
    m_made = true;
}

// A file that was not read to its end is copied beside itself before it can
// be replaced; one that could not be read at all is left as it is.
bool CourseFiles::KeepUnreadCourseFile()
{
    if (m_unreadCourseFile.empty())
        return true;
    switch (KeepDamagedFile(m_unreadCourseFile, _("Course file could not be read to its end, a copy is kept"), false)) {
    case Kept::Failed:
        return false;
    case Kept::Unreadable:
        m_unreadableCourseFile = m_unreadCourseFile;
        Ui().ShowError(WithPath(_("Can not read file"), m_unreadCourseFile));
        break;
    case Kept::Done:
        break;
    }
    m_unreadCourseFile.clear();
    return true;
}

bool CourseFiles::SaveCourse()
{
    // Checked before the session time is stored: time spent on no words
    // makes nothing of the learner's.
    if (!m_made && m_records.WordCount() == 0 && m_data.SettingsToWrite(false).empty())
        return true;
    if (!WriteCourseFile(CourseName()))
        return false;
    m_made = true;
    return true;
}

bool CourseFiles::SaveCourseAs(const wxString& name)
{
    if (!WriteCourseFile(name))
        return false;
    NameCourse(name);
    return true;
}

void CourseFiles::AutosaveCourse()
{
    if (m_saving || m_background.IsRunning())
        return; // the next tick comes a period later
    if (!m_made && m_records.WordCount() == 0 && m_data.SettingsToWrite(false).empty())
        return;
    {
        m_saving = true;
        SavingScope saving{m_saving};
        CData::AutosaveHold hold(m_data);
        wxString path;
        bool saved;
        if (!ReadyToWrite(CourseName(), path, saved))
            return;
        // Read here, not in the child: nothing there may wait on a lock
        // that another thread held at the fork.
        const uint32_t stamp = static_cast<uint32_t>(wxDateTime::Now().GetAsDOS());
        const auto content = [this, stamp](wxOutputStream& out) {
            return ZipLineWriter::Write(out, "data.txt", [this](LineWriter& lines) { WriteCourseLines(lines); }, stamp);
        };
        // The next tick comes a full period after the save's end, as after
        // a save in the window's own time.
        const auto finished = [this](bool done) {
            m_made = m_made || done;
            m_data.ApplyAutosave();
        };
        if (m_background.Start(path, content, SavingText(), finished))
            return;
    }
    // No child to be had: the save runs in the window's own time.
    SaveCourse();
}

bool CourseFiles::ReadyToWrite(const wxString& name, wxString& path, bool& saved)
{
    saved = false;
    m_data.StoreTotalTime();
    const wxString folder = GetDictFolder();
    if (folder.empty())
        return false;
    path = CoursePath(folder, name);
    if (!IsPlainCourseName(name)) {
        AtomicFileWriter::ReportFailure(path);
        return false;
    }
    if (!KeepUnreadCourseFile())
        return false;
    // The course in memory is not the one in a file that could not be read:
    // that file is never replaced, and an empty course needs no saving.
    if (path == m_unreadableCourseFile) {
        saved = m_records.WordCount() == 0;
        if (!saved)
            AtomicFileWriter::ReportFailure(path);
        return false;
    }
    return true;
}

bool CourseFiles::WriteCourseFile(const wxString& name)
{
    if (m_saving)
        return false;
    m_saving = true;
    SavingScope saving{m_saving};
    // A tick inside the busy cursor's yield or a box would save again.
    CData::AutosaveHold hold(m_data);
    m_background.Cancel();

    wxString path;
    bool saved;
    if (!ReadyToWrite(name, path, saved))
        return saved;
    SlowWorkStatus status(SavingText());
    BusyScope busy;
    return ZipLineWriter::WriteFile(path, "data.txt", [&](LineWriter& out) {
        out.OnBlock([&status] { status.Check(); });
        WriteCourseLines(out);
    });
}
