// The course's records and learning orders, as the course data offers them:
// the records hold the texts, the orders follow every add and removal.
#include "data/CData.h"

CData* theData = nullptr;

CData::CData()
{
    DefineSettings();
}

void CData::Clear()
{
    m_records.Clear();
    m_orders.Clear();
}

void CData::Reserve(size_t words, size_t natives)
{
    m_records.Reserve(words, natives);
    m_orders.Reserve(words, natives);
}

// --- foreign words -----------------------------------------------------------

bool CData::AddWord(std::string_view text, int& foreignId, bool checked)
{
    return Adding([&] { return m_records.AddWord(text, checked, foreignId); });
}

bool CData::AddWord(std::string_view text)
{
    int id;
    return AddWord(text, id);
}

int CData::FindWord(std::string_view text) const
{
    return m_records.FindWord(text);
}

bool CData::GetWord(int foreignId, ForeignWord& out) const
{
    if (!m_records.HasWord(foreignId))
        return false;
    out.text = m_records.WordText(foreignId);
    out.spelling = m_records.Spelling(foreignId);
    return true;
}

std::string CData::GetWordText(int foreignId) const
{
    return std::string(m_records.WordText(foreignId));
}

void CData::SetSpelling(int foreignId, std::string_view spelling)
{
    m_records.SetSpelling(foreignId, spelling);
}

bool CData::RenameWord(int foreignId, std::string_view newText)
{
    return m_records.RenameWord(foreignId, newText);
}

bool CData::RenameWord(std::string_view oldText, std::string_view newText)
{
    const int id = FindWord(oldText);
    return id != -1 && RenameWord(id, newText);
}

bool CData::RemoveWord(int foreignId)
{
    const bool hadNatives = CountNatives(foreignId) > 0;
    if (!m_records.RemoveWord(foreignId))
        return false;
    m_orders.RemoveWord(foreignId);
    if (hadNatives)
        m_orders.RemoveDroppedNatives();
    return true;
}

// --- native entries ------------------------------------------------------------

bool CData::AddNative(int foreignId, std::string_view text, int& nativeId)
{
    return Adding([&] { return m_records.AddNative(foreignId, text, false, nativeId); });
}

bool CData::AddNative(int foreignId, std::string_view text)
{
    int id;
    return AddNative(foreignId, text, id);
}

void CData::AddNatives(int foreignId, const std::vector<std::string_view>& texts, bool checked, bool newWord)
{
    Adding([&] {
        m_records.AddNatives(foreignId, texts, checked, newWord);
        return true;
    });
}

int CData::FindNative(int foreignId, std::string_view text) const
{
    return m_records.FindNative(foreignId, text);
}

bool CData::SetNativeText(int nativeId, std::string_view text)
{
    return m_records.SetNativeText(nativeId, text);
}

bool CData::GetNative(int nativeId, NativeEntry& out) const
{
    return m_records.GetNative(nativeId, out);
}

std::string CData::GetNativeText(int nativeId) const
{
    return std::string(m_records.NativeText(nativeId));
}

int CData::GetNativeWordId(int nativeId) const
{
    const NativeSlot* slot = m_records.FindNativeSlot(nativeId);
    return slot ? slot->foreignId : -1;
}

std::string CData::GetNativeWordText(int nativeId) const
{
    const NativeSlot* slot = m_records.FindNativeSlot(nativeId);
    return slot ? GetWordText(slot->foreignId) : std::string();
}

bool CData::IsNativeToLearn(int nativeId) const
{
    const NativeSlot* slot = m_records.FindNativeSlot(nativeId);
    return slot && slot->toLearn;
}

bool CData::IsNativeActive(int nativeId) const
{
    return IsWordActive(GetNativeWordId(nativeId));
}

void CData::SetRight(int nativeId, int n, bool add)
{
    m_records.SetRight(nativeId, n, add);
}

void CData::SetWrong(int nativeId, int n, bool add)
{
    m_records.SetWrong(nativeId, n, add);
}

void CData::SetNativeToLearn(int nativeId, bool toLearn)
{
    m_records.SetNativeToLearn(nativeId, toLearn);
}

void CData::SetWordToLearn(int foreignId, bool toLearn)
{
    m_records.SetWordToLearn(foreignId, toLearn);
}

bool CData::IsWordToLearn(int foreignId) const
{
    return m_records.IsWordToLearn(foreignId);
}

void CData::MarkAllToLearn()
{
    m_records.MarkAllToLearn();
}

int CData::CountNatives(int foreignId) const
{
    return m_records.CountNatives(foreignId);
}

bool CData::NextNativeOf(LinkPosition& position, int foreignId) const
{
    return m_records.NextNativeOf(position, foreignId);
}

bool CData::RemoveNative(int nativeId)
{
    if (!m_records.RemoveNative(nativeId))
        return false;
    m_orders.RemoveNative(nativeId);
    return true;
}

// --- expressions -----------------------------------------------------------------

bool CData::AddExpression(int foreignId, std::string_view text, std::string_view translation, int& expressionId)
{
    return AddExpression(foreignId, PrepareExpression(text, translation), expressionId);
}

bool CData::AddExpression(int foreignId, std::string_view text, std::string_view translation)
{
    int id;
    return AddExpression(foreignId, text, translation, id);
}

CData::PreparedExpression CData::PrepareExpression(std::string_view text, std::string_view translation)
{
    return CourseRecords::PrepareExpression(text, translation);
}

bool CData::AddExpression(int foreignId, const PreparedExpression& expression, int& expressionId)
{
    return m_records.AddExpression(foreignId, expression, expressionId);
}

bool CData::SetExpression(int expressionId, std::string_view text, std::string_view translation)
{
    return m_records.SetExpression(expressionId, text, translation);
}

std::string CData::GetExpressionText(int expressionId) const
{
    return std::string(m_records.ExpressionText(expressionId));
}

std::string CData::GetExpressionTranslation(int expressionId) const
{
    return std::string(m_records.ExpressionTranslation(expressionId));
}

int CData::CountExpressions(int foreignId) const
{
    return m_records.CountExpressions(foreignId);
}

bool CData::NextExpressionOf(LinkPosition& position, int foreignId) const
{
    return m_records.NextExpressionOf(position, foreignId);
}

bool CData::RemoveExpression(int expressionId)
{
    return m_records.RemoveExpression(expressionId);
}

// --- groups ------------------------------------------------------------------------

bool CData::AddGroup(std::string_view text, int& groupId)
{
    return m_records.AddGroup(text, groupId);
}

int CData::FindGroup(std::string_view name) const
{
    return m_records.FindGroup(name);
}

std::string CData::GetGroupName(int groupId) const
{
    return std::string(m_records.GroupName(groupId));
}

void CData::SetWordGroup(int foreignId, std::string_view groupName, bool member)
{
    m_records.SetWordGroup(foreignId, groupName, member);
}

bool CData::NextGroupOf(LinkPosition& position, int foreignId) const
{
    return m_records.NextGroupOf(position, foreignId);
}

bool CData::RemoveGroup(std::string_view name)
{
    return m_records.RemoveGroup(name);
}

// --- active groups -------------------------------------------------------------------

bool CData::SetActiveGroups(std::string_view names)
{
    m_records.SetActiveGroups(names);
    if (names.empty()) {
        ResetSetting('g', "active");
        return false;
    }
    SetSetting('g', "active", FromUtf8(names), false);
    return true;
}

void CData::ClearActiveGroups()
{
    m_records.ClearActiveGroups();
}

bool CData::IsGroupActive(int groupId) const
{
    return m_records.IsGroupActive(groupId);
}

bool CData::IsGroupActive(std::string_view name) const
{
    return IsGroupActive(FindGroup(name));
}

bool CData::IsWordActive(int foreignId) const
{
    return m_records.IsWordActive(foreignId);
}

// --- learning orders -----------------------------------------------------------------

void CData::ShuffleWords()
{
    m_orders.ShuffleWords();
}

void CData::ShuffleNatives()
{
    m_orders.ShuffleNatives();
}

void CData::ResetWordCursor()
{
    m_orders.ResetWordCursor();
}

void CData::ResetNativeCursor()
{
    m_orders.ResetNativeCursor();
}

int CData::GetWordAt(int index) const
{
    return m_orders.GetWordAt(index);
}

int CData::GetCurrentNative() const
{
    return m_orders.GetCurrentNative();
}

int CData::NextNative(bool move)
{
    return m_orders.NextNative(move);
}

int CData::PrevNative(bool move)
{
    return m_orders.PrevNative(move);
}

int CData::FindNextWordIndex(bool move, int start)
{
    return m_orders.FindNextWordIndex(move, start);
}

int CData::GetNextWord(bool move, int start)
{
    return m_orders.GetNextWord(move, start);
}

int CData::CountNativesToLearn() const
{
    return m_orders.CountNativesToLearn();
}

std::vector<ListItem> CData::CollectNativeChoices(int foreignId, int rightNativeId, int count) const
{
    return m_orders.CollectNativeChoices(foreignId, rightNativeId, count);
}

std::vector<ListItem> CData::CollectWordChoices(int nativeId, int count)
{
    return m_orders.CollectWordChoices(nativeId, count);
}
