#pragma once

#include "data/LinkPosition.h"
#include "data/Records.h"
#include "data/engine/HugePageAllocator.h"
#include "data/engine/IdHashTable.h"
#include "data/engine/LinkList.h"
#include "data/engine/TextPool.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class LineWriter;

// The course's words, entries, expressions and groups, with their text pool
// and indexes. Texts are UTF-8 in the pool's form; a text handed in takes
// the form a course file can hold. An unknown id or name changes nothing.
class CourseRecords
{
public:
    void Clear();
    // Room for this many more words and entries: an import that knows its
    // size grows the record arrays once instead of doubling them up through
    // fresh memory. Room never used is never written: the kernel gives it no
    // memory.
    void Reserve(size_t words, size_t natives);

    // Foreign words
    // With checked, the caller knows the text to be strict UTF-8 without a
    // line feed (a line of a file checked whole): only its length is looked
    // at. AddNative likewise.
    bool AddWord(std::string_view text, bool checked, int& foreignId);
    int FindWord(std::string_view text) const;
    bool HasWord(int foreignId) const { return FindWordRecord(foreignId) != nullptr; }
    // The word's text and spelling, empty for an unknown id; valid until the
    // next change.
    std::string_view WordText(int foreignId) const;
    std::string_view Spelling(int foreignId) const;
    void SetSpelling(int foreignId, std::string_view spelling);
    bool RenameWord(int foreignId, std::string_view newText);
    bool RemoveWord(int foreignId);

    // Native entries
    bool AddNative(int foreignId, std::string_view text, bool checked, int& nativeId);
    // AddNative for each of the texts, in order; newWord tells that the word
    // was added with them, and so has no other entry.
    void AddNatives(int foreignId, const std::vector<std::string_view>& texts, bool checked, bool newWord);
    int FindNative(int foreignId, std::string_view text) const;
    bool SetNativeText(int nativeId, std::string_view text);
    bool GetNative(int nativeId, NativeEntry& out) const;
    // The entry's text, empty for an unknown id; valid until the next change.
    std::string_view NativeText(int nativeId) const;
    const NativeSlot* FindNativeSlot(int nativeId) const;
    bool HasNative(int nativeId) const { return FindNativeSlot(nativeId) != nullptr; }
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
    // An expression in the course's form, made once for many words: an
    // imported line goes to every word it names.
    using PreparedExpression = ::PreparedExpression;
    static PreparedExpression PrepareExpression(std::string_view text, std::string_view translation);
    bool AddExpression(int foreignId, const PreparedExpression& expression, int& expressionId);
    bool SetExpression(int expressionId, std::string_view text, std::string_view translation);
    std::string_view ExpressionText(int expressionId) const;
    std::string_view ExpressionTranslation(int expressionId) const;
    int CountExpressions(int foreignId) const;
    bool NextExpressionOf(LinkPosition& position, int foreignId) const;
    bool RemoveExpression(int expressionId);

    // Groups and memberships
    bool AddGroup(std::string_view text, int& groupId);
    int FindGroup(std::string_view name) const;
    std::string_view GroupName(int groupId) const;
    // An empty name makes no group.
    void SetWordGroup(int foreignId, std::string_view groupName, bool member);
    bool NextGroupOf(LinkPosition& position, int foreignId) const;
    bool RemoveGroup(std::string_view name);
    // Group ids by name, in the order of the names.
    const std::map<std::string, int>& Groups() const { return m_groupIds; }

    // Active groups
    void SetActiveGroups(std::string_view names);
    void ClearActiveGroups();
    const std::set<int>& ActiveGroups() const { return m_activeGroups; }
    bool IsGroupActive(int groupId) const;
    bool IsWordActive(int foreignId) const;
    // One flag per word id (index = id): whether the word is active.
    std::vector<char> ActiveWordFlags() const;
    bool IsToLearnAndActive(int nativeId) const;

    // The course file's records, as the loader reads them: no check but
    // that a word's entries differ.
    bool LoadWord(std::string_view text, std::string_view spelling, int& foreignId);
    bool LoadNative(int foreignId, std::string_view text, bool toLearn, int right, int wrong);
    void LoadExpression(int foreignId, std::string_view text, std::string_view translation);
    // Writes every word's records, in the order of the ids, as the loader reads them.
    void WriteRecords(LineWriter& out) const;

    // Counts, and the last ids given since the last Clear.
    int WordCount() const { return m_wordCount; }
    int NativeCount() const { return m_nativeCount; }
    int ExpressionCount() const { return m_expressionCount; }
    int LastWordId() const { return m_lastWordId; }
    int LastNativeId() const { return m_lastNativeId; }
    // The entries' slots by id.
    const BigVector<NativeSlot>& NativeSlots() const { return m_nativeSlots; }
    // The words in the order of their texts (the order of their characters).
    const BigVector<int>& SortedWords() const;

private:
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
    int FindWordBytes(std::string_view bytes, uint32_t hash) const;
    // The group's name in the pool, 0 for an id that is no group.
    TextPool::Ref GroupText(int groupId) const;
    int FindExpressionBytes(int foreignId, std::string_view text, std::string_view translation,
                            uint32_t hash) const;
    // The new word, entry or expression of a word known to exist, bypassing the checks.
    int StoreWord(std::string_view text, std::string_view spelling, uint32_t hash);
    int StoreNative(int foreignId, std::string_view text, bool toLearn, int right, int wrong);
    int StoreExpression(int foreignId, std::string_view text, std::string_view translation);
    // Adds the membership unless the word has it.
    void StoreMembership(int foreignId, int groupId);
    bool HasMembership(const WordRecord& word, int groupId) const;
    // Removes an entry from everything but its word's links.
    void DropNative(int nativeId);
    void UnsortWord(int foreignId);

    // Recomputes the word's flag of m_inActiveGroup from its memberships.
    void UpdateWordActivity(size_t foreignId);
    // Recomputes every word's flag, after the active groups changed.
    void UpdateActivity();

    template <typename List> bool NextLinkOf(const List* links, LinkPosition& position) const;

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
    int m_lastNativeId = 0;
    int m_nativeCount = 0;
    BigVector<NativeSlot> m_nativeSlots; // index = native-entry id
    BigVector<TextPool::Ref> m_nativeTexts; // index = native-entry id
    BigVector<NativeMarks> m_nativeMarks;   // index = native-entry id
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
};
