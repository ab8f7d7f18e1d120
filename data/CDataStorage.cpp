// Folders, course list, course import, the course file and the settings file.
#include "data/AppFolders.h"
#include "data/AtomicFileWriter.h"
#include "data/CData.h"
#include "data/CourseFileReader.h"
#include "data/CourseName.h"
#include "data/IntText.h"
#include "data/LineWriter.h"
#include "data/RecordFields.h"
#include "data/SettingsFileReader.h"
#include "data/SettingsTable.h"
#include "data/UserInterface.h"
#include "data/WordLinkIndex.h"
#include "data/ZipLineWriter.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cstdlib>
#include <ctime>

namespace {

wxString SettingsFilePath()
{
    return GetHomeFolder() + "settings";
}

// Copies through a temporary file, so that a failed copy leaves no half file
// that the course list would show.
bool CopyWhole(const wxString& from, const wxString& to)
{
    wxLogNull quiet; // the callers say what failed
    const wxString temp = AtomicFileWriter::TemporaryPath(to);
    if (wxCopyFile(from, temp, true) && wxRenameFile(temp, to, true))
        return true;
    if (wxFileExists(temp))
        wxRemoveFile(temp);
    return false;
}

} // namespace

// --- folders, course list, import ---------------------------------------------

wxString CData::GetDictFolder() const
{
    return EnsureFolder(GetHomeFolder() + "dict" + PathSeparator(), _("Can not create dictionary directory"));
}

int CData::ListCourses(wxArrayString& names) const
{
    const wxString current = GetSetting('d', "file");
    const wxString folder = GetDictFolder();
    if (folder.empty() || !wxDirExists(folder))
        return -1;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return -1;
    int index = -1;
    wxString file;
    // A name beginning with a dot is hidden from the toolkit's listing alone.
    for (bool more = dir.GetFirst(&file, "*.tml", wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&file)) {
        const wxString name = file.Left(file.length() - 4);
        if (!IsPlainCourseName(name))
            continue;
        names.Add(name);
        if (name == current)
            index = static_cast<int>(names.GetCount()) - 1;
    }
    return index;
}

bool CData::ImportCourse(const wxString& path)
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
    SetSetting('d', "file", name, true);
    return true;
}

bool CData::OpenUrl(const wxString& url)
{
    if (Ui().OpenUrl(url))
        return true;
    Ui().ShowError(_("Failed to open url") + " \"" + url + "\"");
    return false;
}

// --- course file ------------------------------------------------------------------

bool CData::LoadWordRecord(const RecordFields& fields, int& wordId)
{
    const wxString& text = fields.Get('F');
    if (text.empty()) {
        wordId = 0; // the records after it have no word to attach to
        return false;
    }
    auto found = m_wordIds.lower_bound(text);
    if (found != m_wordIds.end() && found->first == text) {
        wordId = found->second;
        return false;
    }
    const int id = ++m_lastWordId;
    m_wordIds.emplace_hint(found, text, id);
    ForeignWord& word = m_words.emplace_hint(m_words.end(), id, ForeignWord())->second;
    word.text = text;
    word.spelling = fields.Get('s');
    m_wordOrder.push_back(id);
    wordId = id;
    return true;
}

bool CData::LoadNativeRecord(int wordId, const RecordFields& fields, WordLinkIndex& index)
{
    const wxString& text = fields.Get('N');
    if (wordId == 0 || text.empty())
        return false;
    // The same check as FindNative, without a walk through a long list.
    if (std::unordered_set<wxString>* texts = index.NativeTexts(wordId)) {
        if (!texts->insert(text).second)
            return false;
    } else {
        size_t count = 0;
        const auto range = m_wordNatives.equal_range(wordId);
        for (auto link = range.first; link != range.second; ++link, ++count) {
            const auto native = m_natives.find(link->second);
            if (native != m_natives.end() && native->second.text == text)
                return false;
        }
        if (count + 1 >= WordLinkIndex::IndexFrom) {
            std::unordered_set<wxString>& indexed = index.IndexNativeTexts(wordId);
            for (auto link = range.first; link != range.second; ++link) {
                const auto native = m_natives.find(link->second);
                if (native != m_natives.end())
                    indexed.insert(native->second.text);
            }
            indexed.insert(text);
        }
    }
    const int id = ++m_lastNativeId;
    NativeEntry& entry = m_natives.emplace_hint(m_natives.end(), id, NativeEntry())->second;
    entry.foreignId = wordId;
    entry.text = text;
    entry.toLearn = !fields.Has('l') || ReadInt(fields.Get('l')) != 0;
    entry.right = ReadInt(fields.Get('r'));
    entry.wrong = ReadInt(fields.Get('w'));
    IndexNative(id, entry);
    m_wordNatives.emplace_hint(m_wordNatives.end(), wordId, id);
    m_nativeOrder.push_back(id);
    return true;
}

bool CData::LoadExpressionRecord(int wordId, const RecordFields& fields)
{
    const wxString& text = fields.Get('E');
    if (wordId == 0 || text.empty())
        return false;
    const int id = ++m_lastExpressionId;
    Expression& expression = m_expressions.emplace_hint(m_expressions.end(), id, Expression())->second;
    expression.foreignId = wordId;
    expression.text = text;
    expression.translation = fields.Get('t');
    m_wordExpressions.emplace_hint(m_wordExpressions.end(), wordId, id);
    return true;
}

void CData::LoadGroupRecord(int wordId, const RecordFields& fields, WordLinkIndex& index)
{
    const wxString& name = fields.Get('G');
    if (wordId == 0 || name.empty())
        return;
    // SetWordGroup's membership, without a walk through a long list.
    int groupId = FindGroup(name);
    if (groupId == -1 && !AddGroup(name, groupId))
        return;
    if (std::unordered_set<int>* groups = index.Groups(wordId)) {
        if (!groups->insert(groupId).second)
            return;
    } else {
        size_t count = 0;
        const auto range = m_wordGroups.equal_range(wordId);
        for (auto link = range.first; link != range.second; ++link, ++count) {
            if (link->second == groupId)
                return;
        }
        if (count + 1 >= WordLinkIndex::IndexFrom) {
            std::unordered_set<int>& indexed = index.IndexGroups(wordId);
            for (auto link = range.first; link != range.second; ++link)
                indexed.insert(link->second);
            indexed.insert(groupId);
        }
    }
    m_wordGroups.emplace(wordId, groupId);
}

void CData::WriteCourseLines(LineWriter& out) const
{
    out.Line('O', wxString());
    for (const SettingEntry* setting : SettingsToWrite(false))
        out.SettingLine(setting->section, setting->key, setting->value);
    for (const auto& word : m_words) {
        const int wordId = word.first;
        out.Line('F', word.second.text);
        if (!word.second.spelling.empty())
            out.Line('s', word.second.spelling);
        for (auto link = m_wordNatives.lower_bound(wordId); link != m_wordNatives.end() && link->first == wordId;
             ++link) {
            auto native = m_natives.find(link->second);
            if (native == m_natives.end())
                continue;
            out.Line('N', native->second.text);
            out.Line('l', native->second.toLearn ? 1 : 0);
            out.Line('r', native->second.right);
            out.Line('w', native->second.wrong);
        }
        for (auto link = m_wordExpressions.lower_bound(wordId);
             link != m_wordExpressions.end() && link->first == wordId; ++link) {
            auto expression = m_expressions.find(link->second);
            if (expression == m_expressions.end())
                continue;
            out.Line('E', expression->second.text);
            out.Line('t', expression->second.translation);
        }
        for (auto link = m_wordGroups.lower_bound(wordId); link != m_wordGroups.end() && link->first == wordId;
             ++link) {
            auto group = m_groupNames.find(link->second);
            if (group != m_groupNames.end())
                out.Line('G', group->second);
        }
    }
}

void CData::LoadCourse()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    const wxString folder = GetDictFolder();
    const wxString name = GetSetting('d', "file");
    wxString path = CoursePath(folder, name);
    if (!IsPlainCourseName(name) || !wxFileExists(path)) {
        ResetSetting('d', "file");
        const wxString fallback = GetSetting('d', "file");
        path = CoursePath(folder, fallback);
        if (fallback == name || !IsPlainCourseName(fallback) || !wxFileExists(path))
            return;
    }

    {
        BusyScope busy;
        Clear();
        ResetCourseSettings();
        CourseFileReader reader(*this);
        m_unreadCourseFile = reader.ReadFile(path) ? wxString() : path;
        SetActiveGroups(GetSetting('g', "active"));
    }
    // The learner hears of the damage now, not at some later save; a copy
    // that cannot be made now is tried again before the file is replaced.
    KeepUnreadCourseFile();
    ApplyAutosave();
}

// A file that was not read to its end is copied beside itself before it can
// be replaced, under a name no earlier copy has, and the user is told once.
bool CData::KeepUnreadCourseFile()
{
    if (m_unreadCourseFile.empty())
        return true;
    const wxString original = m_unreadCourseFile;
    const wxString backup = AtomicFileWriter::FreeBackupPath(original);
    if (!wxFileExists(original)) {
        m_unreadCourseFile.clear(); // gone: nothing left to keep, and no copy to speak of
        return true;
    }
    if (!CopyWhole(original, backup)) {
        AtomicFileWriter::ReportFailure(backup);
        return false;
    }
    m_unreadCourseFile.clear();
    Ui().ShowWarning(WithPath(_("Course file could not be read to its end, a copy is kept"), backup));
    return true;
}

bool CData::SaveCourse()
{
    if (m_saving)
        return false;
    m_saving = true;
    struct SavingScope
    {
        bool& flag;
        ~SavingScope() { flag = false; }
    } saving{m_saving};

    StoreTotalTime();
    const wxString folder = GetDictFolder();
    if (folder.empty())
        return false;
    const wxString name = GetSetting('d', "file");
    const wxString path = CoursePath(folder, name);
    if (!IsPlainCourseName(name)) {
        AtomicFileWriter::ReportFailure(path);
        return false;
    }
    if (!KeepUnreadCourseFile())
        return false;
    BusyScope busy;
    return ZipLineWriter::WriteFile(path, "data.txt", [this](LineWriter& out) { WriteCourseLines(out); });
}

void CData::ParseSettingLine(wxChar section, const wxString& text, bool global)
{
    const size_t equals = text.find('=');
    if (equals == wxString::npos)
        return;
    const wxString key = equals > 0 ? text.Mid(1, equals - 1) : wxString();
    // A file sets only keys of its own scope: a course from elsewhere must not
    // change the installation, nor the settings file a course.
    const SettingScope scope = FindSettingScope(section, key);
    if (scope == (global ? SettingScope::Course : SettingScope::Global))
        return;
    SetSetting(section, key, text.Mid(equals + 1), global);
}

// --- settings file ------------------------------------------------------------------

void CData::LoadSettings()
{
    const wxString path = SettingsFilePath();
    if (!wxFileExists(path))
        return;
    SettingsFileReader(*this).ReadFile(path);
}

bool CData::SaveSettings(const WindowPlacement& placement)
{
    if (placement.maximized) {
        SetIntSetting('w', "maximized", 1, true);
    } else {
        SetIntSetting('w', "left", placement.left, true);
        SetIntSetting('w', "top", placement.top, true);
        SetIntSetting('w', "width", placement.width, true);
        SetIntSetting('w', "height", placement.height, true);
        SetIntSetting('w', "maximized", 0, true);
    }
    return ZipLineWriter::WriteFile(SettingsFilePath(), "settings.ini", [this](LineWriter& out) {
        for (const SettingEntry* setting : SettingsToWrite(true))
            out.SettingLine(setting->section, setting->key, setting->value);
    });
}
