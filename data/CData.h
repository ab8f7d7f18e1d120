#pragma once

#include "data/ListItem.h"
#include "data/Records.h"
#include "data/HugePageAllocator.h"
#include "data/IdHashTable.h"
#include "data/LinkList.h"
#include "data/SessionClock.h"
#include "data/TextPool.h"
#include "data/WordStats.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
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
class CourseFileReader;
class LineWriter;
class RecordFields;

// A position in the links of one word (entries, expressions or memberships).
// It starts "not started".
class LinkPosition
{
public:
    // The linked id at the position (native entry, expression or group).
    int Id() const { return m_id; }

private:
    friend class CData;
    size_t m_index = 0;
    int m_id = -1;
    bool m_started = false;
};

// What the walks over all native entries need of one entry, kept by entry id
// apart from the entry's text and marks: such a walk reads only this array,
// in order.
struct NativeSlot
{
    int foreignId = 0;
    bool toLearn = false;
    bool present = false; // false for an id that was never given or whose entry was removed
};

// Orders settings by section, then by key in UTF-16 code units.
struct SettingKeyLess
{
    bool operator()(const std::pair<wxChar, wxString>& a, const std::pair<wxChar, wxString>& b) const;
};

using SettingsMap = std::map<std::pair<wxChar, wxString>, SettingEntry, SettingKeyLess>;

// The one course-data object: the whole course in memory and the settings.
// Its operations show no message: they report refusals through their results,
// and an unknown id or name never changes a container.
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
    // converts its own strings with ToUtf8 and FromUtf8.
    bool AddWord(std::string_view text, int& foreignId);
    bool AddWord(std::string_view text);
    // A word looked up in two steps: preparing it starts fetching its place
    // in the word index, and an import adds it after the rest of its line's
    // work. The text must stay as it is until then.
    struct PreparedWord
    {
        std::string_view text;
        uint32_t hash = 0;
        bool courseBytes = false; // the text has the course's form already
    };
    // With checked, the caller knows the text to be strict UTF-8 without a
    // line feed (a line of a file checked whole): only its length is looked
    // at. AddNatives likewise.
    PreparedWord PrepareWord(std::string_view text, bool checked = false) const;
    bool AddWord(const PreparedWord& word, int& foreignId);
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
    struct PreparedExpression
    {
        std::string text;
        std::string translation;
        uint32_t hash = 0;
    };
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

    // --- Learning orders, cursors and multiple-choice lists (CDataOrders.cpp) ---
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
    const std::vector<int>& GetWordOrder() const { return m_wordOrder; }
    const std::vector<int>& GetNativeOrder() const { return m_nativeOrder; }
    // The entries' slots by id, for checks that they agree with the entries.
    const BigVector<NativeSlot>& GetNativeSlots() const { return m_nativeSlots; }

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
    void FillWordList(wxControlWithItems* list, int filter) const;
    // The same, handing back the rows' texts in list order, so that a page can
    // search its rows without reading them out of the control.
    void FillWordList(wxControlWithItems* list, int filter, std::vector<wxString>& texts) const;
    void FillGroupList(wxControlWithItems* list, bool check) const;
    void FillExpressionList(wxControlWithItems* list, int foreignId) const;
    void FillNativeChoices(wxControlWithItems* list, int foreignId, int rightNativeId, int count) const;
    int FillWordChoices(wxControlWithItems* list, int nativeId, int count);

private:
    // --- Helpers of the orders and views ---
    // One flag per word id (index = id): whether the word is active.
    std::vector<char> ActiveWordFlags() const;
    bool IsToLearnAndActive(int nativeId) const;
    const NativeSlot* FindNativeSlot(int nativeId) const;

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
    const SettingsMap& GetSettings() const { return m_settings; }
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
    // Writes the course in memory under its own name (CourseName).
    bool SaveCourse();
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
    void LoadSettings();
    bool SaveSettings(const WindowPlacement& placement);

    // Learning time and autosave
    void ResumeTime();
    void PauseTime();
    int64_t GetSessionTime() const;
    int64_t GetTotalTime() const;
    void ApplyAutosave();
    // The autosave timer's period in milliseconds, 0 while there is no timer.
    int GetAutosavePeriod() const;
    // Whether a save is under way (its message box may be showing).
    bool IsSaving() const { return m_saving; }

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
    // Course file: the record loaders and the writer's walk (CDataStorage.cpp).
    friend class CourseFileReader;
    bool LoadWordRecord(const RecordFields& fields, int& wordId);
    bool LoadNativeRecord(int wordId, const RecordFields& fields);
    bool LoadExpressionRecord(int wordId, const RecordFields& fields);
    void LoadGroupRecord(int wordId, const RecordFields& fields);
    bool KeepUnreadCourseFile();
    bool KeepUnreadSettingsFile();
    bool WriteCourseFile(const wxString& name);
    // Puts the session time not yet counted into 't' "total" (CDataTime.cpp).
    void StoreTotalTime();

    // --- Storage (CData.cpp) ---
    enum class LinkKind { Native, Expression, Group };
    // The hash indexes of a word's links, built for a list once it is long:
    // a short list is searched faster in order, and costs nothing more.
    struct LinkIndexes
    {
        IdHashTable natives;
        IdHashTable expressions;
        IdHashTable groups;
    };
    // A word by id; the links keep the order in which they were made, which
    // for entries and expressions is the order of their ids.
    struct WordRecord
    {
        TextPool::Ref text = 0;
        TextPool::Ref spelling = 0;
        // Room in the record for a few translations and one or two
        // expressions and groups, as most words have.
        LinkList<4> natives;
        LinkList<2> expressions;
        LinkList<2> groups;
        std::unique_ptr<LinkIndexes> indexes;
        bool present = false;
    };
    struct ExpressionRecord
    {
        int foreignId = 0; // 0: no such expression
        TextPool::Ref text = 0;
        TextPool::Ref translation = 0;
    };
    struct NativeMarks
    {
        int right = 0;
        int wrong = 0;
    };

    const WordRecord* FindWordRecord(int foreignId) const;
    WordRecord* FindWordRecord(int foreignId);
    bool HasNative(int nativeId) const { return FindNativeSlot(nativeId) != nullptr; }
    const ExpressionRecord* FindExpressionRecord(int expressionId) const;
    std::string_view Bytes(TextPool::Ref ref) const { return m_texts.Get(ref); }
    // Replaces the text at ref by bytes.
    void StoreText(TextPool::Ref& ref, std::string_view bytes);
    static uint32_t HashText(std::string_view bytes, uint64_t salt);
    static uint32_t HashExpression(std::string_view text, std::string_view translation);
    static uint32_t HashGroup(int groupId);
    // The hash a link's index files it under.
    uint32_t LinkHash(LinkKind kind, int id) const;
    // A word's links of one kind, to read.
    struct LinkIds
    {
        const int* first = nullptr;
        const int* last = nullptr;
        const int* begin() const { return first; }
        const int* end() const { return last; }
        size_t size() const { return static_cast<size_t>(last - first); }
    };
    static LinkIds Links(const WordRecord& word, LinkKind kind);
    // Calls use with the word's list of that kind.
    template <typename Word, typename Use> static auto WithLinks(Word& word, LinkKind kind, Use use);
    static IdHashTable* LinkTable(const WordRecord& word, LinkKind kind);
    // The first link of the word that matches, -1 when none does.
    // hash() is asked only where the word's links are indexed.
    template <typename Hash, typename Matches>
    int FindLink(const WordRecord& word, LinkKind kind, Hash hash, Matches matches) const;
    bool SameKey(LinkKind kind, int a, int b) const;
    void FileLink(IdHashTable& table, LinkKind kind, int id);
    // Keep the word's index in step with its list (after the add, before the removal).
    void IndexLink(WordRecord& word, LinkKind kind, int id);
    void IndexLongLinks(WordRecord& word, LinkKind kind, int id);
    void UnindexLink(WordRecord& word, LinkKind kind, int id);
    // Removes the link from the word's list and index.
    void EraseLink(WordRecord& word, LinkKind kind, int id);
    int FindWordBytes(std::string_view bytes) const;
    int FindWordBytes(std::string_view bytes, uint32_t hash) const;
    int FindGroupBytes(std::string_view bytes) const;
    // The group's name in the pool, 0 for an id that is no group.
    TextPool::Ref GroupText(int groupId) const;
    // AddNative, with the hint PrepareWord takes.
    bool AddNativeText(int foreignId, std::string_view text, bool checked, int& nativeId);
    int FindNativeBytes(int foreignId, std::string_view bytes) const;
    int FindExpressionBytes(int foreignId, std::string_view text, std::string_view translation) const;
    int FindExpressionBytes(int foreignId, std::string_view text, std::string_view translation,
                            uint32_t hash) const;
    // The new word, entry or expression of a word known to exist, bypassing the checks.
    int StoreWord(std::string_view text, std::string_view spelling);
    int StoreWord(std::string_view text, std::string_view spelling, uint32_t hash);
    int StoreNative(int foreignId, std::string_view text, bool toLearn, int right, int wrong);
    int StoreExpression(int foreignId, std::string_view text, std::string_view translation);
    // Adds the membership unless the word has it.
    void StoreMembership(int foreignId, int groupId);
    bool HasMembership(const WordRecord& word, int groupId) const;
    // Removes an entry from everything but its word's links and the order.
    void DropNative(int nativeId);
    // The words in the order of their texts (the order of their characters).
    const BigVector<int>& SortedWords() const;
    void UnsortWord(int foreignId);

    // Recomputes the word's flag of m_inActiveGroup from its memberships.
    void UpdateWordActivity(size_t foreignId);
    // Recomputes every word's flag, after the active groups changed.
    void UpdateActivity();

    template <typename List> bool NextLinkOf(const List* links, LinkPosition& position) const;
    static void EraseFromOrder(std::vector<int>& order, int id);
    // The next entry to learn from the cursor, forward (+1) or back (-1).
    int StepNative(int direction, bool move);

    void StartAutosaveTimer();

    wxTimer* m_autosaveTimer = nullptr;
    CDataEventHandler* m_timerOwner = nullptr;
    int m_autosaveHolds = 0;
    bool m_autosaveWanted = false; // the timer is to run once the holds end
    wxString m_courseName; // the course in memory's own name; empty until named
    SettingsMap m_settings;
    int m_wordCursor = -1;
    int m_nativeCursor = -1;
    TextPool m_texts;
    int m_lastWordId = 0;
    BigVector<WordRecord> m_words; // index = word id
    // Per word id: whether the word is a member of an active group, so that
    // the walks over all entries test a word's activity by one read.
    std::vector<char> m_inActiveGroup;
    int m_wordCount = 0;
    IdHashTable m_wordIndex;
    // Word ids by text: sorted up to m_sortedCount, the rest added since.
    mutable BigVector<int> m_sortedWords;
    mutable size_t m_sortedCount = 0;
    std::vector<int> m_wordOrder;
    int m_lastNativeId = 0;
    int m_nativeCount = 0;
    BigVector<NativeSlot> m_nativeSlots; // index = native-entry id
    BigVector<TextPool::Ref> m_nativeTexts; // index = native-entry id
    BigVector<NativeMarks> m_nativeMarks;   // index = native-entry id
    std::vector<int> m_nativeOrder;
    int m_lastExpressionId = 0;
    int m_expressionCount = 0;
    BigVector<ExpressionRecord> m_expressions; // index = expression id
    int m_lastGroupId = 0;
    std::map<std::string, int> m_groupIds;
    // Group ids by the names' bytes, which m_groupTexts holds by id (0 for
    // no group, since a name is never empty): a probe hashes the bytes it is
    // given and copies nothing.
    IdHashTable m_groupIndex;
    std::vector<TextPool::Ref> m_groupTexts;
    std::set<int> m_activeGroups;
    int64_t m_addedSessionSeconds = 0;
    SessionClock m_sessionClock;
    // A course file that the last load could not read to its end and that
    // is not yet copied aside (the copy is made at the load, or else before
    // the next save replaces the file).
    wxString m_unreadCourseFile;
    // A course file that the last load could not read at all: no save of
    // the course in memory replaces it.
    wxString m_unreadableCourseFile;
    // The same for the settings file, which is moved aside where it cannot be read.
    wxString m_unreadSettingsFile;
    bool m_saving = false; // a save is under way (a tick can come from its message box)
};

// The course-data object of the running program.
extern CData* theData;
