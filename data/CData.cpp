#include "data/CData.h"
#include "data/CourseText.h"

#include <algorithm>

CData* theData = nullptr;

CData::CData()
{
    DefineSettings();
}

void CData::Clear()
{
    m_lastWordId = 0;
    m_lastNativeId = 0;
    m_lastExpressionId = 0;
    m_lastGroupId = 0;
    m_words.clear();
    m_wordIds.clear();
    m_wordOrder.clear();
    m_natives.clear();
    m_wordNatives.clear();
    m_nativeOrder.clear();
    m_nativeSlots.clear();
    m_expressions.clear();
    m_wordExpressions.clear();
    m_groupIds.clear();
    m_groupNames.clear();
    m_wordGroups.clear();
    m_activeGroups.clear();
}

// --- native slots ---------------------------------------------------------------

void CData::IndexNative(int nativeId, const NativeEntry& entry)
{
    if (nativeId <= 0)
        return;
    const size_t at = static_cast<size_t>(nativeId);
    if (at >= m_nativeSlots.size())
        m_nativeSlots.resize(at + 1);
    m_nativeSlots[at] = NativeSlot{entry.foreignId, entry.toLearn, true};
}

void CData::UnindexNative(int nativeId)
{
    if (nativeId > 0 && static_cast<size_t>(nativeId) < m_nativeSlots.size())
        m_nativeSlots[static_cast<size_t>(nativeId)] = NativeSlot();
}

const NativeSlot* CData::FindNativeSlot(int nativeId) const
{
    if (nativeId <= 0 || static_cast<size_t>(nativeId) >= m_nativeSlots.size())
        return nullptr;
    const NativeSlot& slot = m_nativeSlots[static_cast<size_t>(nativeId)];
    return slot.present ? &slot : nullptr;
}

// --- links -----------------------------------------------------------------

bool CData::NextLinkOf(const LinkMap& links, LinkPosition& position, int foreignId) const
{
    if (!position.m_started) {
        position.m_it = links.lower_bound(foreignId);
        position.m_started = true;
    } else if (position.m_it != links.end()) {
        ++position.m_it;
    }
    return position.m_it != links.end() && position.m_it->first == foreignId;
}

bool CData::EraseLink(LinkMap& links, int foreignId, int linkedId)
{
    auto range = links.equal_range(foreignId);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == linkedId) {
            links.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<int> CData::LinkedIds(const LinkMap& links, int foreignId)
{
    std::vector<int> ids;
    auto range = links.equal_range(foreignId);
    for (auto it = range.first; it != range.second; ++it)
        ids.push_back(it->second);
    return ids;
}

void CData::EraseFromOrder(std::vector<int>& order, int id)
{
    auto it = std::find(order.begin(), order.end(), id);
    if (it != order.end())
        order.erase(it);
}

// --- foreign words -----------------------------------------------------------

bool CData::AddWord(const wxString& input, int& foreignId)
{
    const wxString text = CourseText(input);
    if (text.empty()) {
        foreignId = -1;
        return false;
    }
    auto found = m_wordIds.find(text);
    if (found != m_wordIds.end()) {
        foreignId = found->second;
        return false;
    }
    const int id = ++m_lastWordId;
    m_words[id] = ForeignWord{text, wxString()};
    m_wordIds.emplace(text, id);
    m_wordOrder.push_back(id);
    foreignId = id;
    return true;
}

bool CData::AddWord(const wxString& text)
{
    int id;
    return AddWord(text, id);
}

int CData::FindWord(const wxString& text) const
{
    auto it = m_wordIds.find(text);
    return it == m_wordIds.end() ? -1 : it->second;
}

bool CData::GetWord(int foreignId, ForeignWord& out) const
{
    auto it = m_words.find(foreignId);
    if (it == m_words.end())
        return false;
    out = it->second;
    return true;
}

wxString CData::GetWordText(int foreignId) const
{
    auto it = m_words.find(foreignId);
    return it == m_words.end() ? wxString() : it->second.text;
}

void CData::SetSpelling(int foreignId, const wxString& spelling)
{
    auto it = m_words.find(foreignId);
    if (it != m_words.end())
        it->second.spelling = CourseText(spelling);
}

bool CData::RenameWord(int foreignId, const wxString& input)
{
    const wxString newText = CourseText(input);
    if (newText.empty() || m_wordIds.count(newText))
        return false;
    auto it = m_words.find(foreignId);
    if (it == m_words.end())
        return false;
    m_wordIds.erase(it->second.text);
    m_wordIds.emplace(newText, foreignId);
    it->second.text = newText;
    return true;
}

bool CData::RenameWord(const wxString& oldText, const wxString& newText)
{
    const int id = FindWord(oldText);
    return id != -1 && RenameWord(id, newText);
}

bool CData::RemoveWord(int foreignId)
{
    auto it = m_words.find(foreignId);
    if (it == m_words.end())
        return false;
    for (int nativeId : LinkedIds(m_wordNatives, foreignId))
        RemoveNative(nativeId);
    for (int expressionId : LinkedIds(m_wordExpressions, foreignId))
        RemoveExpression(expressionId);
    m_wordGroups.erase(foreignId);
    m_wordIds.erase(it->second.text);
    m_words.erase(it);
    EraseFromOrder(m_wordOrder, foreignId);
    return true;
}

// --- native entries ------------------------------------------------------------

bool CData::AddNative(int foreignId, const wxString& input, int& nativeId)
{
    const wxString text = CourseText(input);
    if (text.empty() || !m_words.count(foreignId) || FindNative(foreignId, text) != -1)
        return false;
    const int id = ++m_lastNativeId;
    NativeEntry entry;
    entry.foreignId = foreignId;
    entry.text = text;
    entry.toLearn = true;
    m_natives.emplace(id, entry);
    IndexNative(id, entry);
    m_wordNatives.emplace(foreignId, id);
    m_nativeOrder.push_back(id);
    nativeId = id;
    return true;
}

bool CData::AddNative(int foreignId, const wxString& text)
{
    int id;
    return AddNative(foreignId, text, id);
}

int CData::FindNative(int foreignId, const wxString& text) const
{
    // One descent to the word's first link instead of equal_range's two: the
    // course loader and the word choices ask this for every candidate.
    for (auto it = m_wordNatives.lower_bound(foreignId); it != m_wordNatives.end() && it->first == foreignId; ++it) {
        auto entry = m_natives.find(it->second);
        if (entry != m_natives.end() && entry->second.text == text)
            return it->second;
    }
    return -1;
}

bool CData::SetNativeText(int nativeId, const wxString& text)
{
    auto it = m_natives.find(nativeId);
    if (it == m_natives.end())
        return false;
    it->second.text = CourseText(text);
    return true;
}

bool CData::GetNative(int nativeId, NativeEntry& out) const
{
    auto it = m_natives.find(nativeId);
    if (it == m_natives.end())
        return false;
    out = it->second;
    return true;
}

wxString CData::GetNativeText(int nativeId) const
{
    auto it = m_natives.find(nativeId);
    return it == m_natives.end() ? wxString() : it->second.text;
}

int CData::GetNativeWordId(int nativeId) const
{
    auto it = m_natives.find(nativeId);
    return it == m_natives.end() ? -1 : it->second.foreignId;
}

wxString CData::GetNativeWordText(int nativeId) const
{
    auto it = m_natives.find(nativeId);
    return it == m_natives.end() ? wxString() : GetWordText(it->second.foreignId);
}

bool CData::IsNativeToLearn(int nativeId) const
{
    auto it = m_natives.find(nativeId);
    return it != m_natives.end() && it->second.toLearn;
}

bool CData::IsNativeActive(int nativeId) const
{
    return IsWordActive(GetNativeWordId(nativeId));
}

void CData::SetRight(int nativeId, int n, bool add)
{
    auto it = m_natives.find(nativeId);
    if (it != m_natives.end())
        it->second.right = add ? it->second.right + n : n;
}

void CData::SetWrong(int nativeId, int n, bool add)
{
    auto it = m_natives.find(nativeId);
    if (it != m_natives.end())
        it->second.wrong = add ? it->second.wrong + n : n;
}

void CData::SetNativeToLearn(int nativeId, bool toLearn)
{
    auto it = m_natives.find(nativeId);
    if (it != m_natives.end()) {
        it->second.toLearn = toLearn;
        IndexNative(nativeId, it->second);
    }
}

void CData::SetWordToLearn(int foreignId, bool toLearn)
{
    auto range = m_wordNatives.equal_range(foreignId);
    for (auto it = range.first; it != range.second; ++it)
        SetNativeToLearn(it->second, toLearn);
}

bool CData::IsWordToLearn(int foreignId, bool checkExists) const
{
    if (checkExists && !m_words.count(foreignId))
        return false;
    auto range = m_wordNatives.equal_range(foreignId);
    for (auto it = range.first; it != range.second; ++it) {
        if (IsNativeToLearn(it->second))
            return true;
    }
    return false;
}

void CData::MarkAllToLearn()
{
    for (auto& entry : m_natives)
        entry.second.toLearn = true;
    for (NativeSlot& slot : m_nativeSlots)
        slot.toLearn = slot.present;
}

int CData::CountNatives(int foreignId) const
{
    return static_cast<int>(m_wordNatives.count(foreignId));
}

bool CData::NextNativeOf(LinkPosition& position, int foreignId) const
{
    return NextLinkOf(m_wordNatives, position, foreignId);
}

bool CData::RemoveNative(int nativeId)
{
    auto it = m_natives.find(nativeId);
    if (it == m_natives.end())
        return false;
    EraseLink(m_wordNatives, it->second.foreignId, nativeId);
    m_natives.erase(it);
    UnindexNative(nativeId);
    EraseFromOrder(m_nativeOrder, nativeId);
    return true;
}

// --- expressions -----------------------------------------------------------------

bool CData::AddExpression(int foreignId, const wxString& input, const wxString& inputTranslation,
                          int& expressionId)
{
    const wxString text = CourseText(input);
    const wxString translation = CourseText(inputTranslation);
    if (text.empty() || !m_words.count(foreignId))
        return false;
    auto range = m_wordExpressions.equal_range(foreignId);
    for (auto it = range.first; it != range.second; ++it) {
        const Expression& e = m_expressions[it->second];
        if (e.text == text && e.translation == translation) {
            expressionId = it->second;
            return false;
        }
    }
    const int id = ++m_lastExpressionId;
    m_expressions.emplace(id, Expression{foreignId, text, translation});
    m_wordExpressions.emplace(foreignId, id);
    expressionId = id;
    return true;
}

bool CData::AddExpression(int foreignId, const wxString& text, const wxString& translation)
{
    int id;
    return AddExpression(foreignId, text, translation, id);
}

bool CData::SetExpression(int expressionId, const wxString& text, const wxString& translation)
{
    auto it = m_expressions.find(expressionId);
    if (it == m_expressions.end())
        return false;
    it->second.text = CourseText(text);
    it->second.translation = CourseText(translation);
    return true;
}

wxString CData::GetExpressionText(int expressionId) const
{
    auto it = m_expressions.find(expressionId);
    return it == m_expressions.end() ? wxString() : it->second.text;
}

wxString CData::GetExpressionTranslation(int expressionId) const
{
    auto it = m_expressions.find(expressionId);
    return it == m_expressions.end() ? wxString() : it->second.translation;
}

int CData::CountExpressions(int foreignId) const
{
    return static_cast<int>(m_wordExpressions.count(foreignId));
}

bool CData::NextExpressionOf(LinkPosition& position, int foreignId) const
{
    return NextLinkOf(m_wordExpressions, position, foreignId);
}

bool CData::RemoveExpression(int expressionId)
{
    auto it = m_expressions.find(expressionId);
    if (it == m_expressions.end())
        return false;
    EraseLink(m_wordExpressions, it->second.foreignId, expressionId);
    m_expressions.erase(it);
    return true;
}

// --- groups ------------------------------------------------------------------------

bool CData::AddGroup(const wxString& name, int& groupId)
{
    if (name.empty()) {
        groupId = -1;
        return false;
    }
    auto found = m_groupIds.find(name);
    if (found != m_groupIds.end()) {
        groupId = found->second;
        return false;
    }
    const int id = ++m_lastGroupId;
    m_groupIds.emplace(name, id);
    m_groupNames.emplace(id, name);
    groupId = id;
    return true;
}

int CData::FindGroup(const wxString& name) const
{
    auto it = m_groupIds.find(name);
    return it == m_groupIds.end() ? -1 : it->second;
}

wxString CData::GetGroupName(int groupId) const
{
    auto it = m_groupNames.find(groupId);
    return it == m_groupNames.end() ? wxString() : it->second;
}

void CData::SetWordGroup(int foreignId, const wxString& groupName, bool member)
{
    // An unknown word would get a group and a membership of its own.
    if (m_words.find(foreignId) == m_words.end())
        return;
    int groupId = FindGroup(groupName);
    if (groupId == -1) {
        if (!member || !AddGroup(groupName, groupId))
            return;
    }
    auto range = m_wordGroups.equal_range(foreignId);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == groupId) {
            if (!member)
                m_wordGroups.erase(it);
            return;
        }
    }
    // After the word's last membership, found above without a second descent.
    if (member)
        m_wordGroups.emplace_hint(range.second, foreignId, groupId);
}

bool CData::NextGroupOf(LinkPosition& position, int foreignId) const
{
    return NextLinkOf(m_wordGroups, position, foreignId);
}

bool CData::RemoveGroup(const wxString& name)
{
    auto found = m_groupIds.find(name);
    if (found == m_groupIds.end())
        return false;
    const int groupId = found->second;
    for (auto it = m_wordGroups.begin(); it != m_wordGroups.end();) {
        if (it->second == groupId)
            it = m_wordGroups.erase(it);
        else
            ++it;
    }
    m_groupIds.erase(found);
    m_groupNames.erase(groupId);
    return true;
}

// --- active groups -------------------------------------------------------------------

bool CData::SetActiveGroups(const wxString& names)
{
    m_activeGroups.clear();
    size_t start = 0;
    while (start <= names.length()) {
        size_t end = names.find(';', start);
        if (end == wxString::npos)
            end = names.length();
        if (end > start) {
            const int id = FindGroup(names.Mid(start, end - start));
            if (id != -1)
                m_activeGroups.insert(id);
        }
        start = end + 1;
    }
    if (names.empty()) {
        ResetSetting('g', "active");
        return false;
    }
    SetSetting('g', "active", names, false);
    return true;
}

void CData::ClearActiveGroups()
{
    m_activeGroups.clear();
}

bool CData::IsGroupActive(int groupId) const
{
    return groupId >= 0 && m_activeGroups.count(groupId) > 0;
}

bool CData::IsGroupActive(const wxString& name) const
{
    return IsGroupActive(FindGroup(name));
}

bool CData::IsWordActive(int foreignId) const
{
    if (m_activeGroups.empty())
        return true;
    // Walk the word's own memberships: their number is small, while the number
    // of active groups can be large. lower_bound descends the tree once,
    // equal_range twice.
    for (auto it = m_wordGroups.lower_bound(foreignId); it != m_wordGroups.end() && it->first == foreignId; ++it) {
        if (m_activeGroups.count(it->second))
            return true;
    }
    return false;
}
