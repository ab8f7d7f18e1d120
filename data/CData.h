#pragma once

#include "data/CourseText.h"
#include "data/LinkPosition.h"
#include "data/ListItem.h"
#include "data/Records.h"
#include "data/WordStats.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <memory>
#include <utility>
#include <vector>

class wxTimer;
class CDataEventHandler;
class wxControlWithItems;
class wxTextFile;
class CourseFileTarget;
class LineWriter;

// The one course-data object: the whole course in memory and the settings.
// Its operations report refusals through their results, and an unknown id or
// name never changes a container. Where one must reach the learner (a file
// that cannot be read or written, a course to import under another name, an
// address that does not open, a word's sound) it goes through UserInterface,
// which the window implements and the tests fake: the course data itself
// knows no window.
class CData
{
public:
    CData();
    ~CData();
    CData(const CData&) = delete;
    CData& operator=(const CData&) = delete;

    void Clear();
    // Room for this many more words and entries: an import that knows its
    // size grows the record arrays once instead of doubling them up through
    // fresh memory. Room never used is never written: the kernel gives it no
    // memory.
    void Reserve(size_t words, size_t natives);

    // Foreign words. Texts come and go in UTF-8 (the pool's form); a window
    // shows and reads them through widgets/WindowText. With checked, the
    // caller knows the text to be strict UTF-8 without a line feed (a line of
    // a file checked whole): only its length is looked at. AddNatives likewise.
    bool AddWord(std::string_view text, int& foreignId, bool checked = false);
    bool AddWord(std::string_view text);
    int FindWord(std::string_view text) const;
    bool GetWord(int foreignId, ForeignWord& out) const;
    std::string GetWordText(int foreignId) const;
    void SetSpelling(int foreignId, std::string_view spelling);
    bool RenameWord(int foreignId, std::string_view newText);
    bool RenameWord(std::string_view oldText, std::string_view newText);
    bool RemoveWord(int foreignId);

    // Native entries
    bool AddNative(int foreignId, std::string_view text, int& nativeId);
    bool AddNative(int foreignId, std::string_view text);
    // AddNative for each of the texts, in order; newWord tells that the word
    // was added with them, and so has no other entry.
    void AddNatives(int foreignId, const std::vector<std::string_view>& texts, bool checked, bool newWord);
    int FindNative(int foreignId, std::string_view text) const;
    bool SetNativeText(int nativeId, std::string_view text);
    bool GetNative(int nativeId, NativeEntry& out) const;
    std::string GetNativeText(int nativeId) const;
    int GetNativeWordId(int nativeId) const;
    std::string GetNativeWordText(int nativeId) const;
    bool IsNativeToLearn(int nativeId) const;
    bool IsNativeActive(int nativeId) const;
    void SetRight(int nativeId, int n, bool add);
    void SetWrong(int nativeId, int n, bool add);
    void SetNativeToLearn(int nativeId, bool toLearn);
    void SetWordToLearn(int foreignId, bool toLearn);
    bool IsWordToLearn(int foreignId) const;
    void MarkAllToLearn();
    int CountNatives(int foreignId) const;
    bool NextNativeOf(LinkPosition& position, int foreignId) const;
    bool RemoveNative(int nativeId);

    // Expressions
    bool AddExpression(int foreignId, std::string_view text, std::string_view translation, int& expressionId);
    bool AddExpression(int foreignId, std::string_view text, std::string_view translation);
    // An expression in the course's form, made once for many words: an
    // imported line goes to every word it names.
    using PreparedExpression = ::PreparedExpression;
    static PreparedExpression PrepareExpression(std::string_view text, std::string_view translation);
    bool AddExpression(int foreignId, const PreparedExpression& expression, int& expressionId);
    bool SetExpression(int expressionId, std::string_view text, std::string_view translation);
    std::string GetExpressionText(int expressionId) const;
    std::string GetExpressionTranslation(int expressionId) const;
    int CountExpressions(int foreignId) const;
    bool NextExpressionOf(LinkPosition& position, int foreignId) const;
    bool RemoveExpression(int expressionId);

    // Groups and memberships
    bool AddGroup(std::string_view text, int& groupId);
    int FindGroup(std::string_view name) const;
    std::string GetGroupName(int groupId) const;
    // An empty name makes no group.
    void SetWordGroup(int foreignId, std::string_view groupName, bool member);
    bool NextGroupOf(LinkPosition& position, int foreignId) const;
    bool RemoveGroup(std::string_view name);

    // Active groups
    bool SetActiveGroups(std::string_view names);
    void ClearActiveGroups();
    bool IsGroupActive(int groupId) const;
    bool IsGroupActive(std::string_view name) const;
    bool IsWordActive(int foreignId) const;

    // --- Learning orders, cursors and multiple-choice lists (CData.cpp) ---
    void ShuffleWords();
    void ShuffleNatives();
    void ResetWordCursor();
    void ResetNativeCursor();
    int GetWordAt(int index) const;
    int GetCurrentNative() const;
    int NextNative(bool move);
    int PrevNative(bool move);
    int FindNextWordIndex(bool move, int start);
    int GetNextWord(bool move, int start);
    int CountNativesToLearn() const;
    // The answers offered for the native text of foreignId; an empty list for count < 1.
    std::vector<ListItem> CollectNativeChoices(int foreignId, int rightNativeId, int count) const;
    // The answers offered for the foreign word of nativeId; reshuffles the word order.
    std::vector<ListItem> CollectWordChoices(int nativeId, int count);
    // The two orders as they stand, for checks of the shuffles.
    const std::vector<int>& GetWordOrder() const;
    const std::vector<int>& GetNativeOrder() const;
    // The entries' slots by id, for checks that they agree with the entries.
    std::vector<NativeSlot> GetNativeSlots() const;

    // --- Views of the course (CDataViews.cpp) ---
    wxString GetSpelling(int foreignId, int view) const;
    wxString GetNativesText(int foreignId) const;
    wxString GetActiveGroupsText() const;
    std::vector<ListItem> CollectWordList(int filter) const;
    std::vector<ListItem> CollectGroupList() const;
    std::vector<ListItem> CollectExpressionList(int foreignId) const;
    void GetStats(WordStats& stats) const;
    int ExportLines(wxTextFile& file, bool perNative) const;
    void PlayWord(int foreignId) const;

    // --- List fillers (data/gui/CDataLists.cpp, window library) ---
    void FillGroupList(wxControlWithItems* list, bool check) const;
    // shown, when given, makes each row as the list shows it.
    void FillExpressionList(wxControlWithItems* list, int foreignId,
                            const std::function<wxString(const wxString&)>& shown = nullptr) const;
    // The answers of a question, collected as above, in place of the list's
    // rows, each row with its id and its text as shown makes it (as it is
    // when none is given). FillWordChoices gives the right word's id.
    void FillNativeChoices(wxControlWithItems* list, int foreignId, int rightNativeId, int count,
                           const std::function<wxString(const wxString&)>& shown = nullptr) const;
    int FillWordChoices(wxControlWithItems* list, int nativeId, int count,
                        const std::function<wxString(const wxString&)>& shown = nullptr);

public:
    // Settings store
    void DefineSetting(wxChar section, const wxString& key, const wxString& defaultValue);
    void DefineSetting(wxChar section, const wxString& key, int defaultValue);
    void DefineSettings();
    wxString GetSetting(wxChar section, const wxString& key) const;
    int GetIntSetting(wxChar section, const wxString& key) const;
    bool IsSoundEnabled() const;
    void SetSetting(wxChar section, const wxString& key, const wxString& value, bool global);
    void SetIntSetting(wxChar section, const wxString& key, int value, bool global);
    void ResetSetting(wxChar section, const wxString& key);
    void ResetCourseSettings();
    // The store in its order (by section, then key), as the file writers walk it.
    const SettingsMap& GetSettings() const;
    // The entries that belong in a file: set, of its scope, and not at their default.
    std::vector<const SettingEntry*> SettingsToWrite(bool global) const;

    // Folders, course list and course import
    wxString GetDictFolder() const;
    int ListCourses(wxArrayString& names) const;
    bool ImportCourse(const wxString& path);
    // Removes the temporary files that a save or copy killed half-way left in
    // the application and course folders; only for the run that holds them.
    void RemoveStaleTemporaries() const;
    bool OpenUrl(const wxString& url);

    // Course file and settings file
    void LoadCourse();
    // Writes the course in memory under its own name (CourseName). A course
    // that a start found no file for writes nothing while it is empty.
    bool SaveCourse();
    // The autosave: SaveCourse's file, written by a child process from the
    // course as it stands now, while the window goes on (BackgroundSave).
    // A save in the window's own time, or a load, cancels it.
    void AutosaveCourse();
    // Waits for an autosave under way to end, and finishes it as the window
    // would (where no event loop runs, as in a benchmark).
    void WaitForAutosave();
    // Writes the course under name and, once written, makes that its own
    // name and the current course's (a rename).
    bool SaveCourseAs(const wxString& name);
    // The name the course in memory was loaded or created with; until a load
    // or a command names it, the name 'd' "file" gives. A name set for the
    // next course during a switch is not the course's.
    wxString CourseName() const;
    // Names the course in memory, and makes that name the current course's.
    void NameCourse(const wxString& name);
    // The lines of the course file's entry, as SaveCourse writes them.
    void WriteCourseLines(LineWriter& out) const;
    void ParseSettingLine(wxChar section, const wxString& text, bool global);
    // The course as a course file's reader fills it (CourseFileReader).
    CourseFileTarget& FileTarget();
    // Reads the settings file. When it names no course that has a file (a
    // damaged file that lost the name counts so), the course saved last
    // becomes the current one, and a damaged file's warning names it.
    void LoadSettings();
    bool SaveSettings(const WindowPlacement& placement);

    // Learning time and autosave
    void ResumeTime();
    void PauseTime();
    int64_t GetSessionTime() const;
    int64_t GetTotalTime() const;
    // Puts the session time not yet counted into 't' "total": every save of
    // the course does so first.
    void StoreTotalTime();
    void ApplyAutosave();
    // The autosave timer's period in milliseconds, 0 while there is no timer.
    int GetAutosavePeriod() const;
    // Whether a save is under way (its message box may be showing).
    bool IsSaving() const;

    // While one lives no autosave tick runs: a save, a load or a whole course
    // switch is one step. The timer runs again, a full period from then, when
    // the last one ends; ApplyAutosave inside only says what it is to do then.
    class AutosaveHold
    {
    public:
        explicit AutosaveHold(CData& data);
        ~AutosaveHold();
        AutosaveHold(const AutosaveHold&) = delete;
        AutosaveHold& operator=(const AutosaveHold&) = delete;

    private:
        CData& m_data;
    };
    // Whether an AutosaveHold lives: a save, load or switch is under way.
    bool IsAutosaveHeld() const { return m_autosaveHolds > 0; }

private:
    // Runs change, a change of the records, and puts the words and entries
    // it added at the end of the learning orders.
    template <typename Change> auto Adding(Change change);

    void StartAutosaveTimer();

    wxTimer* m_autosaveTimer = nullptr;
    CDataEventHandler* m_timerOwner = nullptr;
    int m_autosaveHolds = 0;
    bool m_autosaveWanted = false; // the timer is to run once the holds end
    int64_t m_addedSessionSeconds = 0;
    // The settings, records, learning orders, clock and files (CDataParts.h).
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// The course-data object of the running program.
extern CData* theData;
