#include "data/CData.h"

#include <algorithm>
#include <functional>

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
    m_texts.Clear();
    m_words.clear();
    m_wordCount = 0;
    m_wordIndex.Clear();
    m_sortedWords.clear();
    m_sortedCount = 0;
    m_wordOrder.clear();
    m_nativeCount = 0;
    m_nativeSlots.clear();
    m_nativeTexts.clear();
    m_nativeMarks.clear();
    m_nativeIndex.Clear();
    m_nativeOrder.clear();
    m_expressionCount = 0;
    m_expressions.clear();
    m_expressionIndex.Clear();
    m_groupIds.clear();
    m_groupNames.clear();
    m_memberships.clear();
    m_activeGroups.clear();
}

// --- storage -------------------------------------------------------------------

namespace {

// The pool's form of a text handed in; one buffer per purpose, reused.
std::string_view Encoded(const wxString& text, std::string& buffer)
{
    TextPool::Encode(text, buffer);
    return buffer;
}

} // namespace

const CData::WordRecord* CData::FindWordRecord(int foreignId) const
{
    if (foreignId <= 0 || static_cast<size_t>(foreignId) >= m_words.size())
        return nullptr;
    const WordRecord& word = m_words[static_cast<size_t>(foreignId)];
    return word.present ? &word : nullptr;
}

CData::WordRecord* CData::FindWordRecord(int foreignId)
{
    return const_cast<WordRecord*>(static_cast<const CData*>(this)->FindWordRecord(foreignId));
}

const CData::ExpressionRecord* CData::FindExpressionRecord(int expressionId) const
{
    if (expressionId <= 0 || static_cast<size_t>(expressionId) >= m_expressions.size())
        return nullptr;
    const ExpressionRecord& expression = m_expressions[static_cast<size_t>(expressionId)];
    return expression.foreignId != 0 ? &expression : nullptr;
}

const NativeSlot* CData::FindNativeSlot(int nativeId) const
{
    if (nativeId <= 0 || static_cast<size_t>(nativeId) >= m_nativeSlots.size())
        return nullptr;
    const NativeSlot& slot = m_nativeSlots[static_cast<size_t>(nativeId)];
    return slot.present ? &slot : nullptr;
}

void CData::StoreText(TextPool::Ref& ref, std::string_view bytes)
{
    m_texts.Release(ref);
    ref = m_texts.Add(bytes);
}

uint32_t CData::HashText(std::string_view bytes, uint64_t salt)
{
    uint64_t h = std::hash<std::string_view>()(bytes) ^ (salt * 0x9E3779B97F4A7C15ull);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

uint32_t CData::HashExpression(int foreignId, std::string_view text, std::string_view translation)
{
    return HashText(translation, HashText(text, static_cast<uint64_t>(foreignId)));
}

uint64_t CData::MembershipKey(int foreignId, int groupId)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(foreignId)) << 32) | static_cast<uint32_t>(groupId);
}

int CData::FindWordBytes(std::string_view bytes) const
{
    return m_wordIndex.FindFirst(HashText(bytes, 0), [&](int id) { return Bytes(m_words[id].text) == bytes; });
}

int CData::FindNativeBytes(int foreignId, std::string_view bytes) const
{
    return m_nativeIndex.FindFirst(HashText(bytes, static_cast<uint64_t>(foreignId)), [&](int id) {
        return m_nativeSlots[id].foreignId == foreignId && Bytes(m_nativeTexts[id]) == bytes;
    });
}

int CData::FindExpressionBytes(int foreignId, std::string_view text, std::string_view translation) const
{
    return m_expressionIndex.FindFirst(HashExpression(foreignId, text, translation), [&](int id) {
        const ExpressionRecord& e = m_expressions[id];
        return e.foreignId == foreignId && Bytes(e.text) == text && Bytes(e.translation) == translation;
    });
}

int CData::StoreWord(std::string_view text, std::string_view spelling)
{
    const int id = ++m_lastWordId;
    if (m_words.size() <= static_cast<size_t>(id))
        m_words.resize(static_cast<size_t>(id) + 1);
    WordRecord& word = m_words[static_cast<size_t>(id)];
    word.text = m_texts.Add(text);
    word.spelling = m_texts.Add(spelling);
    word.present = true;
    ++m_wordCount;
    m_wordIndex.Insert(HashText(text, 0), id);
    m_wordOrder.push_back(id);
    m_sortedWords.push_back(id);
    return id;
}

int CData::StoreNative(int foreignId, std::string_view text, bool toLearn, int right, int wrong)
{
    const int id = ++m_lastNativeId;
    const size_t at = static_cast<size_t>(id);
    if (m_nativeSlots.size() <= at) {
        m_nativeSlots.resize(at + 1);
        m_nativeTexts.resize(at + 1);
        m_nativeMarks.resize(at + 1);
    }
    m_nativeSlots[at] = NativeSlot{foreignId, toLearn, true};
    m_nativeTexts[at] = m_texts.Add(text);
    m_nativeMarks[at] = NativeMarks{right, wrong};
    ++m_nativeCount;
    m_nativeIndex.Insert(HashText(text, static_cast<uint64_t>(foreignId)), id);
    m_words[static_cast<size_t>(foreignId)].natives.push_back(id);
    m_nativeOrder.push_back(id);
    return id;
}

int CData::StoreExpression(int foreignId, std::string_view text, std::string_view translation)
{
    const int id = ++m_lastExpressionId;
    if (m_expressions.size() <= static_cast<size_t>(id))
        m_expressions.resize(static_cast<size_t>(id) + 1);
    ExpressionRecord& expression = m_expressions[static_cast<size_t>(id)];
    expression.foreignId = foreignId;
    expression.text = m_texts.Add(text);
    expression.translation = m_texts.Add(translation);
    ++m_expressionCount;
    m_expressionIndex.Insert(HashExpression(foreignId, text, translation), id);
    m_words[static_cast<size_t>(foreignId)].expressions.push_back(id);
    return id;
}

void CData::StoreMembership(int foreignId, int groupId)
{
    if (m_memberships.insert(MembershipKey(foreignId, groupId)).second)
        m_words[static_cast<size_t>(foreignId)].groups.push_back(groupId);
}

void CData::DropNative(int nativeId)
{
    const size_t at = static_cast<size_t>(nativeId);
    const NativeSlot slot = m_nativeSlots[at];
    m_nativeIndex.Erase(HashText(Bytes(m_nativeTexts[at]), static_cast<uint64_t>(slot.foreignId)), nativeId);
    m_texts.Release(m_nativeTexts[at]);
    m_nativeTexts[at] = 0;
    m_nativeMarks[at] = NativeMarks();
    m_nativeSlots[at] = NativeSlot();
    --m_nativeCount;
}

const std::vector<int>& CData::SortedWords() const
{
    if (m_sortedCount < m_sortedWords.size()) {
        const auto less = [this](int a, int b) { return Bytes(m_words[a].text) < Bytes(m_words[b].text); };
        const auto middle = m_sortedWords.begin() + static_cast<std::ptrdiff_t>(m_sortedCount);
        std::sort(middle, m_sortedWords.end(), less);
        std::inplace_merge(m_sortedWords.begin(), middle, m_sortedWords.end(), less);
        m_sortedCount = m_sortedWords.size();
    }
    return m_sortedWords;
}

void CData::UnsortWord(int foreignId)
{
    auto it = std::find(m_sortedWords.begin(), m_sortedWords.end(), foreignId);
    if (it == m_sortedWords.end())
        return;
    if (static_cast<size_t>(it - m_sortedWords.begin()) < m_sortedCount)
        --m_sortedCount;
    m_sortedWords.erase(it);
}

// --- links -----------------------------------------------------------------

bool CData::NextLinkOf(const std::vector<int>* links, LinkPosition& position) const
{
    const size_t size = links ? links->size() : 0;
    if (!position.m_started) {
        position.m_index = 0;
        position.m_started = true;
    } else if (position.m_index < size) {
        ++position.m_index;
    }
    if (position.m_index >= size) {
        position.m_index = size_t(-1) / 2; // stays over once the walk ended
        return false;
    }
    position.m_id = (*links)[position.m_index];
    return true;
}

void CData::EraseFromOrder(std::vector<int>& order, int id)
{
    auto it = std::find(order.begin(), order.end(), id);
    if (it != order.end())
        order.erase(it);
}

// --- foreign words -----------------------------------------------------------

bool CData::AddWord(const wxString& text, int& foreignId)
{
    if (text.empty()) {
        foreignId = -1;
        return false;
    }
    thread_local std::string buffer;
    const std::string_view bytes = Encoded(text, buffer);
    const int found = FindWordBytes(bytes);
    if (found != -1) {
        foreignId = found;
        return false;
    }
    foreignId = StoreWord(bytes, std::string_view());
    return true;
}

bool CData::AddWord(const wxString& text)
{
    int id;
    return AddWord(text, id);
}

int CData::FindWord(const wxString& text) const
{
    if (text.empty())
        return -1;
    thread_local std::string buffer;
    return FindWordBytes(Encoded(text, buffer));
}

bool CData::GetWord(int foreignId, ForeignWord& out) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return false;
    out.text = Text(word->text);
    out.spelling = Text(word->spelling);
    return true;
}

wxString CData::GetWordText(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? Text(word->text) : wxString();
}

void CData::SetSpelling(int foreignId, const wxString& spelling)
{
    thread_local std::string buffer;
    if (WordRecord* word = FindWordRecord(foreignId))
        StoreText(word->spelling, Encoded(spelling, buffer));
}

bool CData::RenameWord(int foreignId, const wxString& newText)
{
    if (newText.empty())
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = Encoded(newText, buffer);
    WordRecord* word = FindWordRecord(foreignId);
    if (FindWordBytes(bytes) != -1 || !word)
        return false;
    m_wordIndex.Erase(HashText(Bytes(word->text), 0), foreignId);
    StoreText(word->text, bytes);
    m_wordIndex.Insert(HashText(bytes, 0), foreignId);
    UnsortWord(foreignId);
    m_sortedWords.push_back(foreignId);
    return true;
}

bool CData::RenameWord(const wxString& oldText, const wxString& newText)
{
    const int id = FindWord(oldText);
    return id != -1 && RenameWord(id, newText);
}

bool CData::RemoveWord(int foreignId)
{
    WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return false;
    if (!word->natives.empty()) {
        for (int nativeId : word->natives)
            DropNative(nativeId);
        // One pass over the order for all of them: the dropped ones are no
        // longer present.
        m_nativeOrder.erase(std::remove_if(m_nativeOrder.begin(), m_nativeOrder.end(),
                                           [this](int id) { return !HasNative(id); }),
                            m_nativeOrder.end());
    }
    for (int expressionId : std::vector<int>(word->expressions))
        RemoveExpression(expressionId);
    for (int groupId : word->groups)
        m_memberships.erase(MembershipKey(foreignId, groupId));
    m_wordIndex.Erase(HashText(Bytes(word->text), 0), foreignId);
    m_texts.Release(word->text);
    m_texts.Release(word->spelling);
    *word = WordRecord();
    --m_wordCount;
    EraseFromOrder(m_wordOrder, foreignId);
    UnsortWord(foreignId);
    return true;
}

// --- native entries ------------------------------------------------------------

bool CData::AddNative(int foreignId, const wxString& text, int& nativeId)
{
    if (text.empty() || !FindWordRecord(foreignId))
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = Encoded(text, buffer);
    if (FindNativeBytes(foreignId, bytes) != -1)
        return false;
    nativeId = StoreNative(foreignId, bytes, true, 0, 0);
    return true;
}

bool CData::AddNative(int foreignId, const wxString& text)
{
    int id;
    return AddNative(foreignId, text, id);
}

int CData::FindNative(int foreignId, const wxString& text) const
{
    if (!FindWordRecord(foreignId))
        return -1;
    thread_local std::string buffer;
    return FindNativeBytes(foreignId, Encoded(text, buffer));
}

bool CData::SetNativeText(int nativeId, const wxString& text)
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    if (!slot)
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = Encoded(text, buffer);
    TextPool::Ref& ref = m_nativeTexts[static_cast<size_t>(nativeId)];
    const auto salt = static_cast<uint64_t>(slot->foreignId);
    m_nativeIndex.Erase(HashText(Bytes(ref), salt), nativeId);
    StoreText(ref, bytes);
    m_nativeIndex.Insert(HashText(bytes, salt), nativeId);
    return true;
}

bool CData::GetNative(int nativeId, NativeEntry& out) const
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    if (!slot)
        return false;
    const size_t at = static_cast<size_t>(nativeId);
    out.foreignId = slot->foreignId;
    out.text = Text(m_nativeTexts[at]);
    out.toLearn = slot->toLearn;
    out.right = m_nativeMarks[at].right;
    out.wrong = m_nativeMarks[at].wrong;
    return true;
}

wxString CData::GetNativeText(int nativeId) const
{
    return HasNative(nativeId) ? Text(m_nativeTexts[static_cast<size_t>(nativeId)]) : wxString();
}

int CData::GetNativeWordId(int nativeId) const
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    return slot ? slot->foreignId : -1;
}

wxString CData::GetNativeWordText(int nativeId) const
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    return slot ? GetWordText(slot->foreignId) : wxString();
}

bool CData::IsNativeToLearn(int nativeId) const
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    return slot && slot->toLearn;
}

bool CData::IsNativeActive(int nativeId) const
{
    return IsWordActive(GetNativeWordId(nativeId));
}

void CData::SetRight(int nativeId, int n, bool add)
{
    if (HasNative(nativeId)) {
        int& right = m_nativeMarks[static_cast<size_t>(nativeId)].right;
        right = add ? right + n : n;
    }
}

void CData::SetWrong(int nativeId, int n, bool add)
{
    if (HasNative(nativeId)) {
        int& wrong = m_nativeMarks[static_cast<size_t>(nativeId)].wrong;
        wrong = add ? wrong + n : n;
    }
}

void CData::SetNativeToLearn(int nativeId, bool toLearn)
{
    if (HasNative(nativeId))
        m_nativeSlots[static_cast<size_t>(nativeId)].toLearn = toLearn;
}

void CData::SetWordToLearn(int foreignId, bool toLearn)
{
    if (const WordRecord* word = FindWordRecord(foreignId)) {
        for (int nativeId : word->natives)
            SetNativeToLearn(nativeId, toLearn);
    }
}

bool CData::IsWordToLearn(int foreignId, bool checkExists) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return false;
    for (int nativeId : word->natives) {
        if (IsNativeToLearn(nativeId))
            return true;
    }
    return false;
}

void CData::MarkAllToLearn()
{
    for (NativeSlot& slot : m_nativeSlots)
        slot.toLearn = slot.present;
}

int CData::CountNatives(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? static_cast<int>(word->natives.size()) : 0;
}

bool CData::NextNativeOf(LinkPosition& position, int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return NextLinkOf(word ? &word->natives : nullptr, position);
}

bool CData::RemoveNative(int nativeId)
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    if (!slot)
        return false;
    EraseFromOrder(m_words[static_cast<size_t>(slot->foreignId)].natives, nativeId);
    DropNative(nativeId);
    EraseFromOrder(m_nativeOrder, nativeId);
    return true;
}

// --- expressions -----------------------------------------------------------------

bool CData::AddExpression(int foreignId, const wxString& text, const wxString& translation, int& expressionId)
{
    if (text.empty() || !FindWordRecord(foreignId))
        return false;
    thread_local std::string textBuffer;
    thread_local std::string translationBuffer;
    const std::string_view textBytes = Encoded(text, textBuffer);
    const std::string_view translationBytes = Encoded(translation, translationBuffer);
    const int found = FindExpressionBytes(foreignId, textBytes, translationBytes);
    if (found != -1) {
        expressionId = found;
        return false;
    }
    expressionId = StoreExpression(foreignId, textBytes, translationBytes);
    return true;
}

bool CData::AddExpression(int foreignId, const wxString& text, const wxString& translation)
{
    int id;
    return AddExpression(foreignId, text, translation, id);
}

bool CData::SetExpression(int expressionId, const wxString& text, const wxString& translation)
{
    if (!FindExpressionRecord(expressionId))
        return false;
    ExpressionRecord& e = m_expressions[static_cast<size_t>(expressionId)];
    thread_local std::string textBuffer;
    thread_local std::string translationBuffer;
    const std::string_view textBytes = Encoded(text, textBuffer);
    const std::string_view translationBytes = Encoded(translation, translationBuffer);
    m_expressionIndex.Erase(HashExpression(e.foreignId, Bytes(e.text), Bytes(e.translation)), expressionId);
    StoreText(e.text, textBytes);
    StoreText(e.translation, translationBytes);
    m_expressionIndex.Insert(HashExpression(e.foreignId, textBytes, translationBytes), expressionId);
    return true;
}

wxString CData::GetExpressionText(int expressionId) const
{
    const ExpressionRecord* e = FindExpressionRecord(expressionId);
    return e ? Text(e->text) : wxString();
}

wxString CData::GetExpressionTranslation(int expressionId) const
{
    const ExpressionRecord* e = FindExpressionRecord(expressionId);
    return e ? Text(e->translation) : wxString();
}

int CData::CountExpressions(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? static_cast<int>(word->expressions.size()) : 0;
}

bool CData::NextExpressionOf(LinkPosition& position, int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return NextLinkOf(word ? &word->expressions : nullptr, position);
}

bool CData::RemoveExpression(int expressionId)
{
    if (!FindExpressionRecord(expressionId))
        return false;
    ExpressionRecord& e = m_expressions[static_cast<size_t>(expressionId)];
    m_expressionIndex.Erase(HashExpression(e.foreignId, Bytes(e.text), Bytes(e.translation)), expressionId);
    EraseFromOrder(m_words[static_cast<size_t>(e.foreignId)].expressions, expressionId);
    m_texts.Release(e.text);
    m_texts.Release(e.translation);
    e = ExpressionRecord();
    --m_expressionCount;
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
    WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return; // an unknown word gets no group and no membership
    int groupId = FindGroup(groupName);
    if (groupId == -1) {
        if (!member || !AddGroup(groupName, groupId))
            return;
    }
    if (member) {
        StoreMembership(foreignId, groupId);
    } else if (m_memberships.erase(MembershipKey(foreignId, groupId)) > 0) {
        EraseFromOrder(word->groups, groupId);
    }
}

bool CData::NextGroupOf(LinkPosition& position, int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return NextLinkOf(word ? &word->groups : nullptr, position);
}

bool CData::RemoveGroup(const wxString& name)
{
    auto found = m_groupIds.find(name);
    if (found == m_groupIds.end())
        return false;
    const int groupId = found->second;
    if (!m_memberships.empty()) {
        for (size_t id = 1; id < m_words.size(); ++id) {
            if (m_memberships.erase(MembershipKey(static_cast<int>(id), groupId)) > 0)
                EraseFromOrder(m_words[id].groups, groupId);
        }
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
    // of active groups can be large.
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return false;
    for (int groupId : word->groups) {
        if (m_activeGroups.count(groupId))
            return true;
    }
    return false;
}
