#include "data/CData.h"
#include "data/CourseText.h"
#include "data/LineSplitter.h"

#include <algorithm>
#include <cstring>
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
    m_inActiveGroup.clear();
    m_wordCount = 0;
    m_wordIndex.Clear();
    m_sortedWords.clear();
    m_sortedCount = 0;
    m_wordOrder.clear();
    m_nativeCount = 0;
    m_nativeSlots.clear();
    m_nativeTexts.clear();
    m_nativeMarks.clear();
    m_nativeOrder.clear();
    m_expressionCount = 0;
    m_expressions.clear();
    m_groupIds.clear();
    m_groupIndex.Clear();
    m_groupTexts.clear();
    m_activeGroups.clear();
}

// --- storage -------------------------------------------------------------------

namespace {

// The checks of a text whose bytes nobody has looked at yet.
bool IsUncheckedCourseBytes(std::string_view bytes)
{
    return bytes.find('\n') == std::string_view::npos && TextPool::IsStrictUtf8(bytes.data(), bytes.size());
}

// True when the bytes are in the course's form (CourseForm gives them back).
inline bool IsCourseBytes(std::string_view bytes, bool checked = false)
{
    return bytes.size() <= LineSplitter::MaxLineBytes && (checked || IsUncheckedCourseBytes(bytes));
}

// The same for a text that may be too long for a line: true when its bytes,
// cut as CourseText cuts it, are in the course's form, and bytes becomes
// that cut. A long text needs no wide copy of itself to be cut.
inline bool ToCourseBytes(std::string_view& bytes, bool checked)
{
    if (bytes.size() <= LineSplitter::MaxLineBytes)
        return IsCourseBytes(bytes, checked);
    if (!checked && !IsUncheckedCourseBytes(bytes))
        return false;
    bytes = CourseTextBytes(bytes);
    return true;
}

// The course's form of a text handed in, which takes the form a course file
// can hold (CourseText); most texts have it already, and are not copied.
std::string_view CourseForm(std::string_view text, bool checked, std::string& buffer)
{
    if (ToCourseBytes(text, checked))
        return text;
    buffer = ToUtf8(CourseText(FromUtf8(text)));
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
    // Eight bytes a step, the last step reading the text's last eight (or
    // fewer, overlapping): no call and no loop over single bytes, since most
    // texts are a few words long. The length tells overlapping reads apart.
    const auto load8 = [](const char* p) {
        uint64_t eight;
        std::memcpy(&eight, p, 8);
        return eight;
    };
    const auto load4 = [](const char* p) {
        uint32_t four;
        std::memcpy(&four, p, 4);
        return static_cast<uint64_t>(four);
    };
    const auto mix = [](uint64_t h, uint64_t eight) {
        h = (h ^ eight) * 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 31);
    };
    const char* p = bytes.data();
    size_t left = bytes.size();
    uint64_t h = (salt * 0x9E3779B97F4A7C15ull) ^ (left * 0xC2B2AE3D27D4EB4Full);
    for (; left > 8; p += 8, left -= 8)
        h = mix(h, load8(p));
    if (left == 8 || bytes.size() > 8)
        h = mix(h, load8(p + left - 8));
    else if (left >= 4)
        h = mix(h, load4(p) | (load4(p + left - 4) << 32));
    else if (left > 0)
        h = mix(h, static_cast<unsigned char>(p[0]) | (static_cast<uint64_t>(static_cast<unsigned char>(p[left / 2])) << 8) |
                       (static_cast<uint64_t>(static_cast<unsigned char>(p[left - 1])) << 16));
    h ^= h >> 29;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

uint32_t CData::HashExpression(std::string_view text, std::string_view translation)
{
    return HashText(translation, HashText(text, 0));
}

uint32_t CData::HashGroup(int groupId)
{
    return HashText(std::string_view(), static_cast<uint64_t>(groupId));
}

uint32_t CData::LinkHash(LinkKind kind, int id) const
{
    const size_t at = static_cast<size_t>(id);
    switch (kind) {
    case LinkKind::Native:
        return HashText(Bytes(m_nativeTexts[at]), 0);
    case LinkKind::Expression:
        return HashExpression(Bytes(m_expressions[at].text), Bytes(m_expressions[at].translation));
    case LinkKind::Group:
        break;
    }
    return HashGroup(id);
}

template <typename Word, typename Use> auto CData::WithLinks(Word& word, LinkKind kind, Use use)
{
    switch (kind) {
    case LinkKind::Native:
        return use(word.natives);
    case LinkKind::Expression:
        return use(word.expressions);
    case LinkKind::Group:
        break;
    }
    return use(word.groups);
}

CData::LinkIds CData::Links(const WordRecord& word, LinkKind kind)
{
    return WithLinks(word, kind, [](const auto& links) { return LinkIds{links.begin(), links.end()}; });
}

IdHashTable* CData::LinkTable(const WordRecord& word, LinkKind kind)
{
    LinkIndexes* indexes = word.indexes.get();
    if (!indexes)
        return nullptr;
    IdHashTable* table = kind == LinkKind::Native       ? &indexes->natives
                         : kind == LinkKind::Expression ? &indexes->expressions
                                                        : &indexes->groups;
    return table->Size() > 0 ? table : nullptr;
}

template <typename Hash, typename Matches>
int CData::FindLink(const WordRecord& word, LinkKind kind, Hash hash, Matches matches) const
{
    if (const IdHashTable* table = LinkTable(word, kind))
        return table->FindFirst(hash(), matches);
    for (int id : Links(word, kind)) {
        if (matches(id))
            return id;
    }
    return -1;
}

namespace {

// A list is indexed once it is this long; below, a walk is as fast.
constexpr size_t IndexFrom = 16;

} // namespace

bool CData::SameKey(LinkKind kind, int a, int b) const
{
    const auto at = static_cast<size_t>(a);
    const auto bt = static_cast<size_t>(b);
    switch (kind) {
    case LinkKind::Native:
        return Bytes(m_nativeTexts[at]) == Bytes(m_nativeTexts[bt]);
    case LinkKind::Expression:
        return Bytes(m_expressions[at].text) == Bytes(m_expressions[bt].text) &&
               Bytes(m_expressions[at].translation) == Bytes(m_expressions[bt].translation);
    case LinkKind::Group:
        break;
    }
    return a == b;
}

// A table holds the lowest id of each key only: a file can hold one
// expression many thousand times, and equal keys would make one long probe.
void CData::FileLink(IdHashTable& table, LinkKind kind, int id)
{
    const uint32_t hash = LinkHash(kind, id);
    const int filed = table.FindFirst(hash, [&](int other) { return SameKey(kind, other, id); });
    if (filed != -1 && filed < id)
        return;
    if (filed != -1)
        table.Erase(hash, filed);
    table.Insert(hash, id);
}

inline void CData::IndexLink(WordRecord& word, LinkKind kind, int id)
{
    // Most words have a few links and no index: nothing to do, and no call.
    if (word.indexes || WithLinks(word, kind, [](const auto& links) { return links.size(); }) >= IndexFrom)
        IndexLongLinks(word, kind, id);
}

void CData::IndexLongLinks(WordRecord& word, LinkKind kind, int id)
{
    if (IdHashTable* table = LinkTable(word, kind)) {
        FileLink(*table, kind, id);
        return;
    }
    const LinkIds links = Links(word, kind);
    if (links.size() < IndexFrom)
        return;
    if (!word.indexes)
        word.indexes = std::make_unique<LinkIndexes>();
    IdHashTable& table = kind == LinkKind::Native       ? word.indexes->natives
                         : kind == LinkKind::Expression ? word.indexes->expressions
                                                        : word.indexes->groups;
    table.Reserve(links.size() * 2);
    for (int linked : links)
        FileLink(table, kind, linked);
}

void CData::UnindexLink(WordRecord& word, LinkKind kind, int id)
{
    IdHashTable* table = LinkTable(word, kind);
    if (!table || !table->Erase(LinkHash(kind, id), id))
        return;
    // The next link of the same key, if any, now stands for it.
    for (int other : Links(word, kind)) {
        if (other != id && SameKey(kind, other, id)) {
            table->Insert(LinkHash(kind, other), other);
            return;
        }
    }
}

void CData::EraseLink(WordRecord& word, LinkKind kind, int id)
{
    UnindexLink(word, kind, id);
    WithLinks(word, kind, [id](auto& links) { links.EraseFirst(id); });
}

int CData::FindWordBytes(std::string_view bytes) const
{
    return FindWordBytes(bytes, HashText(bytes, 0));
}

int CData::FindWordBytes(std::string_view bytes, uint32_t hash) const
{
    return m_wordIndex.FindFirst(hash, [&](int id) { return TextPool::Same(Bytes(m_words[id].text), bytes); });
}

int CData::FindGroupBytes(std::string_view bytes) const
{
    return m_groupIndex.FindFirst(HashText(bytes, 0), [&](int id) {
        return TextPool::Same(Bytes(m_groupTexts[static_cast<size_t>(id)]), bytes);
    });
}

TextPool::Ref CData::GroupText(int groupId) const
{
    return groupId > 0 && static_cast<size_t>(groupId) < m_groupTexts.size()
               ? m_groupTexts[static_cast<size_t>(groupId)]
               : 0;
}

int CData::FindNativeBytes(int foreignId, std::string_view bytes) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return -1;
    return FindLink(*word, LinkKind::Native, [&] { return HashText(bytes, 0); },
                    [&](int id) { return TextPool::Same(Bytes(m_nativeTexts[static_cast<size_t>(id)]), bytes); });
}

int CData::FindExpressionBytes(int foreignId, std::string_view text, std::string_view translation) const
{
    return FindExpressionBytes(foreignId, text, translation, HashExpression(text, translation));
}

int CData::FindExpressionBytes(int foreignId, std::string_view text, std::string_view translation,
                               uint32_t hash) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return -1;
    return FindLink(*word, LinkKind::Expression, [hash] { return hash; }, [&](int id) {
        const ExpressionRecord& e = m_expressions[static_cast<size_t>(id)];
        return Bytes(e.text) == text && Bytes(e.translation) == translation;
    });
}

int CData::StoreWord(std::string_view text, std::string_view spelling)
{
    return StoreWord(text, spelling, HashText(text, 0));
}

int CData::StoreWord(std::string_view text, std::string_view spelling, uint32_t hash)
{
    const int id = ++m_lastWordId;
    if (m_words.empty()) {
        // id 0 is never given
        m_words.emplace_back();
        m_inActiveGroup.push_back(0);
    }
    m_words.emplace_back();
    m_inActiveGroup.push_back(0);
    WordRecord& word = m_words[static_cast<size_t>(id)];
    word.text = m_texts.Add(text);
    word.spelling = m_texts.Add(spelling);
    word.present = true;
    ++m_wordCount;
    m_wordIndex.Insert(hash, id);
    m_wordOrder.push_back(id);
    m_sortedWords.push_back(id);
    return id;
}

int CData::StoreNative(int foreignId, std::string_view text, bool toLearn, int right, int wrong)
{
    const int id = ++m_lastNativeId;
    if (m_nativeSlots.empty()) {
        // id 0 is never given
        m_nativeSlots.emplace_back();
        m_nativeTexts.emplace_back();
        m_nativeMarks.emplace_back();
    }
    m_nativeSlots.push_back(NativeSlot{foreignId, toLearn, true});
    m_nativeTexts.push_back(m_texts.Add(text));
    m_nativeMarks.push_back(NativeMarks{right, wrong});
    ++m_nativeCount;
    WordRecord& word = m_words[static_cast<size_t>(foreignId)];
    word.natives.push_back(id);
    IndexLink(word, LinkKind::Native, id);
    m_nativeOrder.push_back(id);
    return id;
}

int CData::StoreExpression(int foreignId, std::string_view text, std::string_view translation)
{
    const int id = ++m_lastExpressionId;
    if (m_expressions.empty())
        m_expressions.emplace_back(); // id 0 is never given
    m_expressions.emplace_back();
    ExpressionRecord& expression = m_expressions[static_cast<size_t>(id)];
    expression.foreignId = foreignId;
    expression.text = m_texts.Add(text);
    expression.translation = m_texts.Add(translation);
    ++m_expressionCount;
    WordRecord& word = m_words[static_cast<size_t>(foreignId)];
    word.expressions.push_back(id);
    IndexLink(word, LinkKind::Expression, id);
    return id;
}

bool CData::HasMembership(const WordRecord& word, int groupId) const
{
    return FindLink(word, LinkKind::Group, [groupId] { return HashGroup(groupId); },
                    [groupId](int id) { return id == groupId; }) != -1;
}

void CData::StoreMembership(int foreignId, int groupId)
{
    WordRecord& word = m_words[static_cast<size_t>(foreignId)];
    // A new word has no group yet: nothing to search.
    if (!word.groups.empty() && HasMembership(word, groupId))
        return;
    word.groups.push_back(groupId);
    IndexLink(word, LinkKind::Group, groupId);
    if (!m_activeGroups.empty() && m_activeGroups.count(groupId))
        m_inActiveGroup[static_cast<size_t>(foreignId)] = 1;
}

void CData::UpdateWordActivity(size_t foreignId)
{
    char active = 0;
    for (int groupId : m_words[foreignId].groups) {
        if (m_activeGroups.count(groupId)) {
            active = 1;
            break;
        }
    }
    m_inActiveGroup[foreignId] = active;
}

void CData::UpdateActivity()
{
    m_inActiveGroup.assign(m_words.size(), 0);
    if (m_activeGroups.empty())
        return;
    // One walk over the memberships, with a flag per group instead of a
    // look-up per membership.
    std::vector<char> activeGroup(static_cast<size_t>(m_lastGroupId) + 1, 0);
    for (int groupId : m_activeGroups) {
        if (groupId >= 0 && groupId <= m_lastGroupId)
            activeGroup[static_cast<size_t>(groupId)] = 1;
    }
    for (size_t word = 1; word < m_words.size(); ++word) {
        for (int group : m_words[word].groups) {
            if (group >= 0 && group <= m_lastGroupId && activeGroup[static_cast<size_t>(group)]) {
                m_inActiveGroup[word] = 1;
                break;
            }
        }
    }
}

void CData::DropNative(int nativeId)
{
    const size_t at = static_cast<size_t>(nativeId);
    m_texts.Release(m_nativeTexts[at]);
    m_nativeTexts[at] = 0;
    m_nativeMarks[at] = NativeMarks();
    m_nativeSlots[at] = NativeSlot();
    --m_nativeCount;
}

const BigVector<int>& CData::SortedWords() const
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

template <typename List> bool CData::NextLinkOf(const List* links, LinkPosition& position) const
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

namespace {

// Room for more elements where adding them would double the array more than
// once. Below, push_back grows it at most once, to the room a reserve would
// take; reserving then would copy a big course's arrays up front even for an
// import that adds nothing, and many small imports would copy them each time.
template <typename Vector> void ReserveMore(Vector& records, size_t more)
{
    const size_t need = records.size() + more;
    if (need > 2 * records.capacity())
        records.reserve(need);
}

} // namespace

void CData::Reserve(size_t words, size_t natives)
{
    // Id 0 is never given, but has a record.
    const size_t wordRecords = words + (m_words.empty() ? 1 : 0);
    m_wordIndex.ReserveMore(words);
    ReserveMore(m_words, wordRecords);
    ReserveMore(m_inActiveGroup, wordRecords);
    ReserveMore(m_wordOrder, words);
    ReserveMore(m_sortedWords, words);
    const size_t nativeRecords = natives + (m_nativeSlots.empty() ? 1 : 0);
    ReserveMore(m_nativeSlots, nativeRecords);
    ReserveMore(m_nativeTexts, nativeRecords);
    ReserveMore(m_nativeMarks, nativeRecords);
    ReserveMore(m_nativeOrder, natives);
}

bool CData::AddWord(std::string_view text, int& foreignId)
{
    return AddWord(PrepareWord(text), foreignId);
}

bool CData::AddWord(std::string_view text)
{
    int id;
    return AddWord(text, id);
}

CData::PreparedWord CData::PrepareWord(std::string_view text, bool checked) const
{
    PreparedWord word;
    word.text = text;
    word.courseBytes = !text.empty() && ToCourseBytes(word.text, checked);
    if (word.courseBytes) {
        word.hash = HashText(word.text, 0);
        m_wordIndex.Prefetch(word.hash);
    }
    return word;
}

bool CData::AddWord(const PreparedWord& word, int& foreignId)
{
    if (word.text.empty()) {
        foreignId = -1;
        return false;
    }
    thread_local std::string buffer;
    const std::string_view bytes = word.courseBytes ? word.text : CourseForm(word.text, false, buffer);
    const uint32_t hash = word.courseBytes ? word.hash : HashText(bytes, 0);
    const int found = FindWordBytes(bytes, hash);
    if (found != -1) {
        foreignId = found;
        return false;
    }
    foreignId = StoreWord(bytes, std::string_view(), hash);
    return true;
}

int CData::FindWord(std::string_view text) const
{
    return text.empty() ? -1 : FindWordBytes(text);
}

bool CData::GetWord(int foreignId, ForeignWord& out) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return false;
    out.text = Bytes(word->text);
    out.spelling = Bytes(word->spelling);
    return true;
}

std::string CData::GetWordText(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? std::string(Bytes(word->text)) : std::string();
}

void CData::SetSpelling(int foreignId, std::string_view spelling)
{
    thread_local std::string buffer;
    if (WordRecord* word = FindWordRecord(foreignId))
        StoreText(word->spelling, CourseForm(spelling, false, buffer));
}

bool CData::RenameWord(int foreignId, std::string_view newText)
{
    if (newText.empty())
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = CourseForm(newText, false, buffer);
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

bool CData::RenameWord(std::string_view oldText, std::string_view newText)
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
    for (int expressionId : std::vector<int>(word->expressions.begin(), word->expressions.end()))
        RemoveExpression(expressionId);
    m_wordIndex.Erase(HashText(Bytes(word->text), 0), foreignId);
    m_texts.Release(word->text);
    m_texts.Release(word->spelling);
    *word = WordRecord();
    m_inActiveGroup[static_cast<size_t>(foreignId)] = 0;
    --m_wordCount;
    EraseFromOrder(m_wordOrder, foreignId);
    UnsortWord(foreignId);
    return true;
}

// --- native entries ------------------------------------------------------------

bool CData::AddNative(int foreignId, std::string_view text, int& nativeId)
{
    return AddNativeText(foreignId, text, false, nativeId);
}

bool CData::AddNative(int foreignId, std::string_view text)
{
    int id;
    return AddNative(foreignId, text, id);
}

bool CData::AddNativeText(int foreignId, std::string_view text, bool checked, int& nativeId)
{
    if (text.empty() || !FindWordRecord(foreignId))
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = CourseForm(text, checked, buffer);
    if (FindNativeBytes(foreignId, bytes) != -1)
        return false;
    nativeId = StoreNative(foreignId, bytes, true, 0, 0);
    return true;
}

void CData::AddNatives(int foreignId, const std::vector<std::string_view>& texts, bool checked, bool newWord)
{
    if (!FindWordRecord(foreignId))
        return;
    // A word that the line has just added holds only the line's texts before
    // this one: they are looked at in place of the word's entries, as long as
    // each went in as it is.
    bool onlyTheLine = newWord;
    for (size_t k = 0; k < texts.size(); ++k) {
        const std::string_view text = texts[k];
        const auto before = texts.begin() + static_cast<std::ptrdiff_t>(k);
        if (onlyTheLine && !text.empty() && IsCourseBytes(text, checked)) {
            // A line has a few texts: a plain walk.
            bool repeated = false;
            for (auto other = texts.begin(); other != before && !repeated; ++other)
                repeated = TextPool::Same(*other, text);
            if (!repeated)
                StoreNative(foreignId, text, true, 0, 0);
            continue;
        }
        // A text that goes in changed ends the shortcut.
        onlyTheLine = onlyTheLine && text.empty();
        int nativeId;
        AddNativeText(foreignId, text, checked, nativeId);
    }
}

int CData::FindNative(int foreignId, std::string_view text) const
{
    return FindNativeBytes(foreignId, text);
}

bool CData::SetNativeText(int nativeId, std::string_view text)
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    if (!slot)
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = CourseForm(text, false, buffer);
    WordRecord& word = m_words[static_cast<size_t>(slot->foreignId)];
    UnindexLink(word, LinkKind::Native, nativeId);
    StoreText(m_nativeTexts[static_cast<size_t>(nativeId)], bytes);
    if (IdHashTable* table = LinkTable(word, LinkKind::Native))
        FileLink(*table, LinkKind::Native, nativeId);
    return true;
}

bool CData::GetNative(int nativeId, NativeEntry& out) const
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    if (!slot)
        return false;
    const size_t at = static_cast<size_t>(nativeId);
    out.foreignId = slot->foreignId;
    out.text = Bytes(m_nativeTexts[at]);
    out.toLearn = slot->toLearn;
    out.right = m_nativeMarks[at].right;
    out.wrong = m_nativeMarks[at].wrong;
    return true;
}

std::string CData::GetNativeText(int nativeId) const
{
    return HasNative(nativeId) ? std::string(Bytes(m_nativeTexts[static_cast<size_t>(nativeId)])) : std::string();
}

int CData::GetNativeWordId(int nativeId) const
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    return slot ? slot->foreignId : -1;
}

std::string CData::GetNativeWordText(int nativeId) const
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    return slot ? GetWordText(slot->foreignId) : std::string();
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

bool CData::IsWordToLearn(int foreignId) const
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
    EraseLink(m_words[static_cast<size_t>(slot->foreignId)], LinkKind::Native, nativeId);
    DropNative(nativeId);
    EraseFromOrder(m_nativeOrder, nativeId);
    return true;
}

// --- expressions -----------------------------------------------------------------

bool CData::AddExpression(int foreignId, std::string_view text, std::string_view translation, int& expressionId)
{
    if (text.empty() || !FindWordRecord(foreignId))
        return false;
    return AddExpression(foreignId, PrepareExpression(text, translation), expressionId);
}

bool CData::AddExpression(int foreignId, std::string_view text, std::string_view translation)
{
    int id;
    return AddExpression(foreignId, text, translation, id);
}

CData::PreparedExpression CData::PrepareExpression(std::string_view text, std::string_view translation)
{
    PreparedExpression expression;
    std::string buffer;
    expression.text = CourseForm(text, false, buffer);
    expression.translation = CourseForm(translation, false, buffer);
    expression.hash = HashExpression(expression.text, expression.translation);
    return expression;
}

bool CData::AddExpression(int foreignId, const PreparedExpression& expression, int& expressionId)
{
    if (expression.text.empty() || !FindWordRecord(foreignId))
        return false;
    const int found = FindExpressionBytes(foreignId, expression.text, expression.translation, expression.hash);
    if (found != -1) {
        expressionId = found;
        return false;
    }
    expressionId = StoreExpression(foreignId, expression.text, expression.translation);
    return true;
}

bool CData::SetExpression(int expressionId, std::string_view text, std::string_view translation)
{
    if (!FindExpressionRecord(expressionId))
        return false;
    ExpressionRecord& e = m_expressions[static_cast<size_t>(expressionId)];
    thread_local std::string textBuffer;
    thread_local std::string translationBuffer;
    const std::string_view textBytes = CourseForm(text, false, textBuffer);
    const std::string_view translationBytes = CourseForm(translation, false, translationBuffer);
    WordRecord& word = m_words[static_cast<size_t>(e.foreignId)];
    UnindexLink(word, LinkKind::Expression, expressionId);
    StoreText(e.text, textBytes);
    StoreText(e.translation, translationBytes);
    if (IdHashTable* table = LinkTable(word, LinkKind::Expression))
        FileLink(*table, LinkKind::Expression, expressionId);
    return true;
}

std::string CData::GetExpressionText(int expressionId) const
{
    const ExpressionRecord* e = FindExpressionRecord(expressionId);
    return e ? std::string(Bytes(e->text)) : std::string();
}

std::string CData::GetExpressionTranslation(int expressionId) const
{
    const ExpressionRecord* e = FindExpressionRecord(expressionId);
    return e ? std::string(Bytes(e->translation)) : std::string();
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
    EraseLink(m_words[static_cast<size_t>(e.foreignId)], LinkKind::Expression, expressionId);
    m_texts.Release(e.text);
    m_texts.Release(e.translation);
    e = ExpressionRecord();
    --m_expressionCount;
    return true;
}

// --- groups ------------------------------------------------------------------------

bool CData::AddGroup(std::string_view text, int& groupId)
{
    if (text.empty()) {
        groupId = -1;
        return false;
    }
    // A name is a course text too: a line feed would merge it with another on reload.
    thread_local std::string buffer;
    const std::string_view name = CourseForm(text, false, buffer);
    groupId = FindGroupBytes(name);
    if (groupId != -1)
        return false;
    const int id = ++m_lastGroupId;
    m_groupTexts.resize(static_cast<size_t>(id) + 1, 0);
    m_groupTexts[static_cast<size_t>(id)] = m_texts.Add(name);
    m_groupIndex.Insert(HashText(name, 0), id);
    m_groupIds.emplace(std::string(name), id);
    groupId = id;
    return true;
}

int CData::FindGroup(std::string_view name) const
{
    return FindGroupBytes(name);
}

std::string CData::GetGroupName(int groupId) const
{
    return std::string(Bytes(GroupText(groupId)));
}

void CData::SetWordGroup(int foreignId, std::string_view groupName, bool member)
{
    WordRecord* word = FindWordRecord(foreignId);
    if (!word || groupName.empty())
        return; // an unknown word gets no group and no membership
    thread_local std::string buffer;
    int groupId = FindGroupBytes(CourseForm(groupName, false, buffer));
    if (groupId == -1) {
        if (!member || !AddGroup(groupName, groupId))
            return;
    }
    if (member)
        StoreMembership(foreignId, groupId);
    else if (HasMembership(*word, groupId)) {
        EraseLink(*word, LinkKind::Group, groupId);
        UpdateWordActivity(static_cast<size_t>(foreignId));
    }
}

bool CData::NextGroupOf(LinkPosition& position, int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return NextLinkOf(word ? &word->groups : nullptr, position);
}

bool CData::RemoveGroup(std::string_view name)
{
    auto found = m_groupIds.find(std::string(name));
    if (found == m_groupIds.end())
        return false;
    const int groupId = found->second;
    for (size_t wordId = 1; wordId < m_words.size(); ++wordId) {
        WordRecord& word = m_words[wordId];
        if (!word.groups.empty() && HasMembership(word, groupId)) {
            EraseLink(word, LinkKind::Group, groupId);
            UpdateWordActivity(wordId);
        }
    }
    TextPool::Ref& text = m_groupTexts[static_cast<size_t>(groupId)];
    m_groupIndex.Erase(HashText(Bytes(text), 0), groupId);
    m_texts.Release(text);
    text = 0;
    m_groupIds.erase(found);
    return true;
}

// --- active groups -------------------------------------------------------------------

bool CData::SetActiveGroups(std::string_view names)
{
    m_activeGroups.clear();
    size_t start = 0;
    while (start <= names.size()) {
        size_t end = names.find(';', start);
        if (end == std::string_view::npos)
            end = names.size();
        if (end > start) {
            const int id = FindGroup(names.substr(start, end - start));
            if (id != -1)
                m_activeGroups.insert(id);
        }
        start = end + 1;
    }
    UpdateActivity();
    if (names.empty()) {
        ResetSetting('g', "active");
        return false;
    }
    SetSetting('g', "active", FromUtf8(names), false);
    return true;
}

void CData::ClearActiveGroups()
{
    m_activeGroups.clear();
    UpdateActivity();
}

bool CData::IsGroupActive(int groupId) const
{
    return groupId >= 0 && m_activeGroups.count(groupId) > 0;
}

bool CData::IsGroupActive(std::string_view name) const
{
    return IsGroupActive(FindGroup(name));
}

bool CData::IsWordActive(int foreignId) const
{
    if (m_activeGroups.empty())
        return true;
    return foreignId > 0 && static_cast<size_t>(foreignId) < m_inActiveGroup.size() &&
           m_inActiveGroup[static_cast<size_t>(foreignId)] != 0;
}
