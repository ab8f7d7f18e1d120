#pragma once

#include "data/ListItem.h"

#include <vector>

class CourseRecords;

// The learning orders of the words and of the native entries, their cursors,
// and the multiple-choice lists drawn from them. Every word id and entry id
// of the records is in its order exactly once; the owner reports each add
// and removal.
class LearningOrders
{
public:
    explicit LearningOrders(const CourseRecords& records) : m_records(records) {}

    void Clear();
    void Reserve(size_t words, size_t natives);
    // The ids from first to last (none when last < first) go at the end.
    void AddWords(int first, int last);
    void AddNatives(int first, int last);
    void RemoveWord(int foreignId);
    void RemoveNative(int nativeId);
    // Removes the entries the records no longer hold, in one pass.
    void RemoveDroppedNatives();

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
    const std::vector<int>& GetWordOrder() const { return m_wordOrder; }
    const std::vector<int>& GetNativeOrder() const { return m_nativeOrder; }

private:
    // The next entry to learn from the cursor, forward (+1) or back (-1).
    int StepNative(int direction, bool move);

    const CourseRecords& m_records;
    std::vector<int> m_wordOrder;
    std::vector<int> m_nativeOrder;
    int m_wordCursor = -1;
    int m_nativeCursor = -1;
};
