/*
 * Keeps a course's words, native entries, expressions and groups in lists indexed by id, with
 * their texts in one pool, and each word lists the ids of what belongs to it. The Add and Set
 * methods bring a text to the form a course file can hold before they store it; the Load methods
 * take it as it is. Ids count up and are not given again until Clear, so a removed record leaves a
 * gap that the lookups report as absent. The index tables file ids under hashes of the texts, so
 * an id leaves its table before its text changes.
 */
#include "data/CourseRecords.h"
#include "data/CourseText.h"
#include "data/engine/LineSplitter.h"
#include "data/engine/LineWriter.h"
#include "data/engine/ReserveMore.h"
#include "data/text/Utf8Text.h"

#include <algorithm>
#include <cstring>
#include <functional>

// All of it goes together: the counters start the ids at 1 again, and an index or list left filled
// would point at records that are gone.
void CourseRecords::Clear()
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
    m_nativeCount = 0;
    m_nativeSlots.clear();
    m_nativeTexts.clear();
    m_nativeMarks.clear();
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
    return bytes.find('\n') == std::string_view::npos && IsStrictUtf8(bytes.data(), bytes.size());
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
    // ToCourseBytes changes the view only when it succeeds, so after a failure text is still the
    // whole input for the slow way through the wide string. The result views either the caller's
    // bytes or buffer, and lasts no longer than they stay unchanged.
    if (ToCourseBytes(text, checked))
        return text;
    buffer = ToUtf8(CourseText(FromUtf8(text)));
    return buffer;
}

} // namespace

// Null for 0, negative ids, ids not given yet and words that were removed, so callers can pass an
// id they have kept from earlier.
const CourseRecords::WordRecord* CourseRecords::FindWordRecord(int foreignId) const
{
    if (foreignId <= 0 || static_cast<size_t>(foreignId) >= m_words.size())
        return nullptr;
    const WordRecord& word = m_words[static_cast<size_t>(foreignId)];
    return word.present ? &word : nullptr;
}

CourseRecords::WordRecord* CourseRecords::FindWordRecord(int foreignId)
{
    return const_cast<WordRecord*>(static_cast<const CourseRecords*>(this)->FindWordRecord(foreignId));
}

const CourseRecords::ExpressionRecord* CourseRecords::FindExpressionRecord(int expressionId) const
{
    if (expressionId <= 0 || static_cast<size_t>(expressionId) >= m_expressions.size())
        return nullptr;
    const ExpressionRecord& expression = m_expressions[static_cast<size_t>(expressionId)];
    // No word has id 0, so a record with that word id is an empty place: the unused first one, or
    // an expression that was removed.
    return expression.foreignId != 0 ? &expression : nullptr;
}

const NativeSlot* CourseRecords::FindNativeSlot(int nativeId) const
{
    if (nativeId <= 0 || static_cast<size_t>(nativeId) >= m_nativeSlots.size())
        return nullptr;
    const NativeSlot& slot = m_nativeSlots[static_cast<size_t>(nativeId)];
    return slot.present ? &slot : nullptr;
}

void CourseRecords::StoreText(TextPool::Ref& ref, std::string_view bytes)
{
    // The old text is given back before the new bytes are stored, so bytes must not be a view of
    // the text that ref names.
    m_texts.Release(ref);
    ref = m_texts.Add(bytes);
}

// Gives equal texts with equal salts the same value. Different texts can share one, so every
// search by hash compares the bytes as well. The eight bytes are read in the machine's own byte
// order, which is why the values serve tables in memory and are not written to a file.
uint32_t CourseRecords::HashText(std::string_view bytes, uint64_t salt)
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
    // Stops with one to eight bytes left, so that the last step has something to read. For 11
    // bytes the loop mixes bytes 0 to 7 and leaves 3; the last step then reads bytes 3 to 10.
    for (; left > 8; p += 8, left -= 8)
        h = mix(h, load8(p));
    // Reading back from the end stays inside the text, as it holds at least eight bytes here. A
    // text of 4 to 7 bytes is read as two fours that may overlap (for 5 bytes, 0 to 3 and 1 to 4),
    // and one of 1 to 3 bytes as its first, middle and last byte, which may be the same one.
    if (left == 8 || bytes.size() > 8)
        h = mix(h, load8(p + left - 8));
    else if (left >= 4)
        h = mix(h, load4(p) | (load4(p + left - 4) << 32));
    else if (left > 0)
        h = mix(h, static_cast<unsigned char>(p[0]) | (static_cast<uint64_t>(static_cast<unsigned char>(p[left / 2])) << 8) |
                       (static_cast<uint64_t>(static_cast<unsigned char>(p[left - 1])) << 16));
    // Brings the high bits down into the low ones, since the return keeps just the lower 32.
    h ^= h >> 29;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

// The text's hash is the salt of the translation's, so both count, and in this order. An
// expression with an empty translation still hashes by its text.
uint32_t CourseRecords::HashExpression(std::string_view text, std::string_view translation)
{
    return HashText(translation, HashText(text, 0));
}

// The id goes in as the salt of an empty text, so that the final mixing spreads small neighbouring
// ids over the table.
uint32_t CourseRecords::HashGroup(int groupId)
{
    return HashText(std::string_view(), static_cast<uint64_t>(groupId));
}

// Works the hash out again from what is stored now. It has to equal what the searches compute:
// FindNative for a text, HashExpression for a pair, HasMembership for a group id. After a text has
// changed it no longer leads to the place where the old one was filed.
uint32_t CourseRecords::LinkHash(LinkKind kind, int id) const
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

// Calls use with the word's list of the given kind. The callers pass generic lambdas, so the lists
// may differ in type, but use must return the same type for all three, since auto deduces one type
// for the function.
template <typename Word, typename Use> auto CourseRecords::WithLinks(Word& word, LinkKind kind, Use use)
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

CourseRecords::LinkIds CourseRecords::Links(const WordRecord& word, LinkKind kind)
{
    return WithLinks(word, kind, [](const auto& links) { return LinkIds{links.begin(), links.end()}; });
}

IdHashTable* CourseRecords::LinkTable(const WordRecord& word, LinkKind kind)
{
    LinkIndexes* indexes = word.indexes.get();
    if (!indexes)
        return nullptr;
    IdHashTable* table = kind == LinkKind::Native       ? &indexes->natives
                         : kind == LinkKind::Expression ? &indexes->expressions
                                                        : &indexes->groups;
    // The three tables are made together but filled one by one. A word with 20 native entries and
    // 2 groups has an empty group table, and a search there would miss both groups; null sends the
    // caller to the list.
    return table->Size() > 0 ? table : nullptr;
}

// Looks in the table if this kind of link has one, and otherwise walks the list. The hash comes as
// a function, so that the walk, which has no use for it, does not pay for it. Gives -1 when no
// link matches.
template <typename Hash, typename Matches>
int CourseRecords::FindLink(const WordRecord& word, LinkKind kind, Hash hash, Matches matches) const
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

// Tells whether two links of one word stand for the same thing: native entries by their text,
// expressions by text and translation, groups by the id itself.
bool CourseRecords::SameKey(LinkKind kind, int a, int b) const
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
void CourseRecords::FileLink(IdHashTable& table, LinkKind kind, int id)
{
    const uint32_t hash = LinkHash(kind, id);
    const int filed = table.FindFirst(hash, [&](int other) { return SameKey(kind, other, id); });
    // With 5 filed, an equal 9 changes nothing; with 9 filed, an equal 5 takes its place. The
    // second case comes up when an older entry is given the text that a newer one has.
    if (filed != -1 && filed < id)
        return;
    if (filed != -1)
        table.Erase(hash, filed);
    table.Insert(hash, id);
}

// Called after the id is in the word's list and its text is stored, as both the length test and
// the hash read them.
inline void CourseRecords::IndexLink(WordRecord& word, LinkKind kind, int id)
{
    // Most words have a few links and no index: nothing to do, and no call.
    if (word.indexes || WithLinks(word, kind, [](const auto& links) { return links.size(); }) >= IndexFrom)
        IndexLongLinks(word, kind, id);
}

void CourseRecords::IndexLongLinks(WordRecord& word, LinkKind kind, int id)
{
    if (IdHashTable* table = LinkTable(word, kind)) {
        FileLink(*table, kind, id);
        return;
    }
    const LinkIds links = Links(word, kind);
    // A short list gets here when another kind of the word's links is indexed already; it stays
    // without a table.
    if (links.size() < IndexFrom)
        return;
    if (!word.indexes)
        word.indexes = std::make_unique<LinkIndexes>();
    IdHashTable& table = kind == LinkKind::Native       ? word.indexes->natives
                         : kind == LinkKind::Expression ? word.indexes->expressions
                                                        : word.indexes->groups;
    // Room for as many links again, so that the table need not grow with the next few. The new id
    // is in the list by now and is filed with the rest: the 16th link files all 16.
    table.Reserve(links.size() * 2);
    for (int linked : links)
        FileLink(table, kind, linked);
}

// Must run while the record still holds its old text, which gives the hash to look under. When
// entries 3 and 7 have equal texts, only 3 is filed: taking out 7 finds nothing to erase and ends
// there, while taking out 3 puts 7 in its place.
void CourseRecords::UnindexLink(WordRecord& word, LinkKind kind, int id)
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

// Takes the link out of the table and then out of the list, but leaves the record itself alone.
// The caller releases the texts afterwards, since the table is searched by them.
void CourseRecords::EraseLink(WordRecord& word, LinkKind kind, int id)
{
    UnindexLink(word, kind, id);
    WithLinks(word, kind, [id](auto& links) { links.EraseFirst(id); });
}

// The hash has to be HashText of the same bytes with salt 0, the one StoreWord's callers file a
// word under. Gives -1 when there is no such word.
int CourseRecords::FindWordBytes(std::string_view bytes, uint32_t hash) const
{
    return m_wordIndex.FindFirst(hash, [&](int id) { return TextPool::Same(Bytes(m_words[id].text), bytes); });
}

int CourseRecords::FindGroup(std::string_view bytes) const
{
    return m_groupIndex.FindFirst(HashText(bytes, 0), [&](int id) {
        return TextPool::Same(Bytes(m_groupTexts[static_cast<size_t>(id)]), bytes);
    });
}

// Gives 0, which stands for no text, for an id that was not given and for a group that was
// removed.
TextPool::Ref CourseRecords::GroupText(int groupId) const
{
    return groupId > 0 && static_cast<size_t>(groupId) < m_groupTexts.size()
               ? m_groupTexts[static_cast<size_t>(groupId)]
               : 0;
}

int CourseRecords::FindNative(int foreignId, std::string_view bytes) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return -1;
    return FindLink(*word, LinkKind::Native, [&] { return HashText(bytes, 0); },
                    [&](int id) { return TextPool::Same(Bytes(m_nativeTexts[static_cast<size_t>(id)]), bytes); });
}

int CourseRecords::FindExpressionBytes(int foreignId, std::string_view text, std::string_view translation,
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

// The caller has looked for the text and found no such word; a second one with the same text would
// go in unnoticed here.
int CourseRecords::StoreWord(std::string_view text, std::string_view spelling, uint32_t hash)
{
    // Id and index are the same number: the first word gets id 1 and lies at index 1, behind the
    // unused place 0.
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
    // Goes to the unsorted end of the list. The sorted count stays as it was, which tells
    // SortedWords that there is work to do.
    m_sortedWords.push_back(id);
    return id;
}

// The word must exist, as its id is used as an index without a test, and the text must not be
// among its entries yet.
int CourseRecords::StoreNative(int foreignId, std::string_view text, bool toLearn, int right, int wrong)
{
    const int id = ++m_lastNativeId;
    if (m_nativeSlots.empty()) {
        // id 0 is never given
        m_nativeSlots.emplace_back();
        m_nativeTexts.emplace_back();
        m_nativeMarks.emplace_back();
    }
    // The slot, the text and the marks of an entry lie at the same index in three lists, so each
    // list grows by one here.
    m_nativeSlots.push_back(NativeSlot{foreignId, toLearn, true});
    m_nativeTexts.push_back(m_texts.Add(text));
    m_nativeMarks.push_back(NativeMarks{right, wrong});
    ++m_nativeCount;
    WordRecord& word = m_words[static_cast<size_t>(foreignId)];
    word.natives.push_back(id);
    IndexLink(word, LinkKind::Native, id);
    return id;
}

// Stores the expression even if the word has an equal one; AddExpression looks for that before it
// calls. As in StoreNative, the word must exist.
int CourseRecords::StoreExpression(int foreignId, std::string_view text, std::string_view translation)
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

bool CourseRecords::HasMembership(const WordRecord& word, int groupId) const
{
    return FindLink(word, LinkKind::Group, [groupId] { return HashGroup(groupId); },
                    [groupId](int id) { return id == groupId; }) != -1;
}

void CourseRecords::StoreMembership(int foreignId, int groupId)
{
    WordRecord& word = m_words[static_cast<size_t>(foreignId)];
    // A new word has no group yet: nothing to search.
    if (!word.groups.empty() && HasMembership(word, groupId))
        return;
    word.groups.push_back(groupId);
    IndexLink(word, LinkKind::Group, groupId);
    // A new membership can make a word active but not inactive, so the flag is just raised. With
    // no active groups the flags are not looked at, and SetActiveGroups works them all out when
    // there are some.
    if (!m_activeGroups.empty() && m_activeGroups.count(groupId))
        m_inActiveGroup[static_cast<size_t>(foreignId)] = 1;
}

// Worked out anew from all the word's groups, because a word that has left one active group may
// still be in another.
void CourseRecords::UpdateWordActivity(size_t foreignId)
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

void CourseRecords::UpdateActivity()
{
    m_inActiveGroup.assign(m_words.size(), 0);
    // All flags stay 0 here, yet every word counts as active then: the readers of the flags ask
    // first whether there are active groups.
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

// Empties the entry's places but leaves its id in the word's list. RemoveNative takes the id out
// beforehand; RemoveWord throws the whole list away.
void CourseRecords::DropNative(int nativeId)
{
    const size_t at = static_cast<size_t>(nativeId);
    m_texts.Release(m_nativeTexts[at]);
    m_nativeTexts[at] = 0;
    m_nativeMarks[at] = NativeMarks();
    m_nativeSlots[at] = NativeSlot();
    --m_nativeCount;
}

// Sorts when the order is asked for, so that adding many words costs one sort and not one
// insertion each. With 1000 words in order and 3 new ones, the 3 are sorted alone and then merged
// in. The order is that of the bytes, not of a language's alphabet.
const BigVector<int>& CourseRecords::SortedWords() const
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

void CourseRecords::UnsortWord(int foreignId)
{
    auto it = std::find(m_sortedWords.begin(), m_sortedWords.end(), foreignId);
    if (it == m_sortedWords.end())
        return;
    // The sorted part loses one only if the word lay in it. With 10 of 12 in order, taking out
    // index 4 leaves 9 in order, and taking out index 11 leaves all 10.
    if (static_cast<size_t>(it - m_sortedWords.begin()) < m_sortedCount)
        --m_sortedCount;
    m_sortedWords.erase(it);
}

// --- links -----------------------------------------------------------------

template <typename List> bool CourseRecords::NextLinkOf(const List* links, LinkPosition& position) const
{
    // An unknown word has no list and is treated like an empty one: the walk ends at its first
    // call.
    const size_t size = links ? links->size() : 0;
    // The first call gives index 0 and each later one moves on by one. The position counts places
    // in the list, so a list that changes during the walk can make it miss a link.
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

// --- foreign words -----------------------------------------------------------

void CourseRecords::Reserve(size_t words, size_t natives)
{
    // Id 0 is never given, but has a record.
    const size_t wordRecords = words + (m_words.empty() ? 1 : 0);
    // Both numbers are what is to come on top of what is stored. The index and the sorted list
    // hold given ids alone and need no place for id 0.
    m_wordIndex.ReserveMore(words);
    ReserveMore(m_words, wordRecords);
    ReserveMore(m_inActiveGroup, wordRecords);
    ReserveMore(m_sortedWords, words);
    const size_t nativeRecords = natives + (m_nativeSlots.empty() ? 1 : 0);
    ReserveMore(m_nativeSlots, nativeRecords);
    ReserveMore(m_nativeTexts, nativeRecords);
    ReserveMore(m_nativeMarks, nativeRecords);
}

// True when the word is new. When it is not, foreignId names the word that has the text already,
// or is -1 for an empty text. With checked the caller vouches for the bytes, and just their length
// is looked at.
bool CourseRecords::AddWord(std::string_view text, bool checked, int& foreignId)
{
    if (text.empty()) {
        foreignId = -1;
        return false;
    }
    std::string_view bytes = text;
    // With checked set this does not fail, so the slow way below is taken only for bytes that were
    // tested and found wrong, such as a text with a line feed.
    if (!ToCourseBytes(bytes, checked)) {
        thread_local std::string buffer;
        bytes = CourseForm(text, false, buffer);
    }
    const uint32_t hash = HashText(bytes, 0);
    const int found = FindWordBytes(bytes, hash);
    if (found != -1) {
        foreignId = found;
        return false;
    }
    foreignId = StoreWord(bytes, std::string_view(), hash);
    return true;
}

// The text is compared as it stands, without CourseForm, so it has to be passed in the form in
// which it was stored.
int CourseRecords::FindWord(std::string_view text) const
{
    return text.empty() ? -1 : FindWordBytes(text, HashText(text, 0));
}

// The view reaches into the text pool and is good only while the word keeps this text. An unknown
// word gives an empty one.
std::string_view CourseRecords::WordText(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? Bytes(word->text) : std::string_view();
}

std::string_view CourseRecords::Spelling(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? Bytes(word->spelling) : std::string_view();
}

void CourseRecords::SetSpelling(int foreignId, std::string_view spelling)
{
    thread_local std::string buffer;
    if (WordRecord* word = FindWordRecord(foreignId))
        StoreText(word->spelling, CourseForm(spelling, false, buffer));
}

bool CourseRecords::RenameWord(int foreignId, std::string_view newText)
{
    if (newText.empty())
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = CourseForm(newText, false, buffer);
    WordRecord* word = FindWordRecord(foreignId);
    // The search finds the word itself too, so renaming a word to the text it already has returns
    // false and changes nothing.
    if (FindWordBytes(bytes, HashText(bytes, 0)) != -1 || !word)
        return false;
    // The old text is still needed for its hash, so the index entry goes before StoreText releases
    // the text.
    m_wordIndex.Erase(HashText(Bytes(word->text), 0), foreignId);
    StoreText(word->text, bytes);
    m_wordIndex.Insert(HashText(bytes, 0), foreignId);
    // The new text belongs elsewhere in the order. The word moves to the unsorted end, and the
    // next SortedWords puts it in its place.
    UnsortWord(foreignId);
    m_sortedWords.push_back(foreignId);
    return true;
}

bool CourseRecords::RemoveWord(int foreignId)
{
    WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return false;
    // The entries are not unlinked one by one, since the list goes with the word's record below.
    for (int nativeId : word->natives)
        DropNative(nativeId);
    // Walks a copy of the ids, because RemoveExpression erases each from the word's own list.
    for (int expressionId : std::vector<int>(word->expressions.begin(), word->expressions.end()))
        RemoveExpression(expressionId);
    // Hashes the text, so it comes before the text is released. The word's memberships vanish with
    // its record, but the groups remain, even those left without a word.
    m_wordIndex.Erase(HashText(Bytes(word->text), 0), foreignId);
    m_texts.Release(word->text);
    m_texts.Release(word->spelling);
    *word = WordRecord();
    m_inActiveGroup[static_cast<size_t>(foreignId)] = 0;
    --m_wordCount;
    UnsortWord(foreignId);
    return true;
}

// --- native entries ------------------------------------------------------------

bool CourseRecords::AddNative(int foreignId, std::string_view text, bool checked, int& nativeId)
{
    // Unlike AddWord, a refusal leaves nativeId untouched, also when the word has the text
    // already.
    if (text.empty() || !FindWordRecord(foreignId))
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = CourseForm(text, checked, buffer);
    if (FindNative(foreignId, bytes) != -1)
        return false;
    // A new entry is to be learned and starts with no right or wrong answers.
    nativeId = StoreNative(foreignId, bytes, true, 0, 0);
    return true;
}

void CourseRecords::AddNatives(int foreignId, const std::vector<std::string_view>& texts, bool checked, bool newWord)
{
    if (!FindWordRecord(foreignId))
        return;
    // A word that the line has just added holds only the line's texts before
    // this one: they are looked at in place of the word's entries, as long as
    // each went in as it is.
    bool onlyTheLine = newWord;
    // For a new word and the texts "a", "b", "a", the first two are stored and the third is found
    // among the texts before it. An empty text goes to AddNative, which refuses it, and does not
    // end the shortcut.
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
        AddNative(foreignId, text, checked, nativeId);
    }
}

// Does not look for an equal text among the word's other entries, so two of them can come to have
// the same one; FileLink and UnindexLink allow for that.
bool CourseRecords::SetNativeText(int nativeId, std::string_view text)
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    if (!slot)
        return false;
    thread_local std::string buffer;
    const std::string_view bytes = CourseForm(text, false, buffer);
    WordRecord& word = m_words[static_cast<size_t>(slot->foreignId)];
    // Taken out under the old text's hash and filed again below under the new one. In the other
    // order the table would keep an id that no search could reach.
    UnindexLink(word, LinkKind::Native, nativeId);
    StoreText(m_nativeTexts[static_cast<size_t>(nativeId)], bytes);
    // Asked for again after the removal: if that emptied the table, the searches walk the list and
    // nothing needs filing.
    if (IdHashTable* table = LinkTable(word, LinkKind::Native))
        FileLink(*table, LinkKind::Native, nativeId);
    return true;
}

bool CourseRecords::GetNative(int nativeId, NativeEntry& out) const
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

std::string_view CourseRecords::NativeText(int nativeId) const
{
    return HasNative(nativeId) ? Bytes(m_nativeTexts[static_cast<size_t>(nativeId)]) : std::string_view();
}

// With add, n is added to the count; without it, n replaces the count. From 4, an n of 2 gives 6
// or 2. An unknown entry is passed over.
void CourseRecords::SetRight(int nativeId, int n, bool add)
{
    if (HasNative(nativeId)) {
        int& right = m_nativeMarks[static_cast<size_t>(nativeId)].right;
        right = add ? right + n : n;
    }
}

void CourseRecords::SetWrong(int nativeId, int n, bool add)
{
    if (HasNative(nativeId)) {
        int& wrong = m_nativeMarks[static_cast<size_t>(nativeId)].wrong;
        wrong = add ? wrong + n : n;
    }
}

void CourseRecords::SetNativeToLearn(int nativeId, bool toLearn)
{
    if (HasNative(nativeId))
        m_nativeSlots[static_cast<size_t>(nativeId)].toLearn = toLearn;
}

void CourseRecords::SetWordToLearn(int foreignId, bool toLearn)
{
    if (const WordRecord* word = FindWordRecord(foreignId)) {
        for (int nativeId : word->natives)
            SetNativeToLearn(nativeId, toLearn);
    }
}

// One entry to learn is enough. A word without entries is not to be learned.
bool CourseRecords::IsWordToLearn(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    if (!word)
        return false;
    for (int nativeId : word->natives) {
        const NativeSlot* slot = FindNativeSlot(nativeId);
        if (slot && slot->toLearn)
            return true;
    }
    return false;
}

void CourseRecords::MarkAllToLearn()
{
    // The slot of id 0 and those of removed entries are in the list too; copying present keeps
    // them out.
    for (NativeSlot& slot : m_nativeSlots)
        slot.toLearn = slot.present;
}

int CourseRecords::CountNatives(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? static_cast<int>(word->natives.size()) : 0;
}

bool CourseRecords::NextNativeOf(LinkPosition& position, int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return NextLinkOf(word ? &word->natives : nullptr, position);
}

bool CourseRecords::RemoveNative(int nativeId)
{
    const NativeSlot* slot = FindNativeSlot(nativeId);
    if (!slot)
        return false;
    // The link goes first: unindexing reads the entry's text, and DropNative clears both the text
    // and the slot that names the word.
    EraseLink(m_words[static_cast<size_t>(slot->foreignId)], LinkKind::Native, nativeId);
    DropNative(nativeId);
    return true;
}

// --- expressions -----------------------------------------------------------------

CourseRecords::PreparedExpression CourseRecords::PrepareExpression(std::string_view text, std::string_view translation)
{
    // Conversion and hash are done once here, so that the same expression can be added to many
    // words without doing them for each.
    PreparedExpression expression;
    std::string buffer;
    expression.text = CourseForm(text, false, buffer);
    expression.translation = CourseForm(translation, false, buffer);
    expression.hash = HashExpression(expression.text, expression.translation);
    return expression;
}

// When the word has an equal expression, expressionId is set to that one and the result is false.
// For an empty text or an unknown word it is left as it was.
bool CourseRecords::AddExpression(int foreignId, const PreparedExpression& expression, int& expressionId)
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

bool CourseRecords::SetExpression(int expressionId, std::string_view text, std::string_view translation)
{
    if (!FindExpressionRecord(expressionId))
        return false;
    ExpressionRecord& e = m_expressions[static_cast<size_t>(expressionId)];
    // Two buffers, because both results are in use at once: with one, converting the translation
    // would overwrite the text.
    thread_local std::string textBuffer;
    thread_local std::string translationBuffer;
    const std::string_view textBytes = CourseForm(text, false, textBuffer);
    const std::string_view translationBytes = CourseForm(translation, false, translationBuffer);
    WordRecord& word = m_words[static_cast<size_t>(e.foreignId)];
    // Text and translation together make the key, so the link leaves the table before either
    // changes and is filed again after both have.
    UnindexLink(word, LinkKind::Expression, expressionId);
    StoreText(e.text, textBytes);
    StoreText(e.translation, translationBytes);
    if (IdHashTable* table = LinkTable(word, LinkKind::Expression))
        FileLink(*table, LinkKind::Expression, expressionId);
    return true;
}

std::string_view CourseRecords::ExpressionText(int expressionId) const
{
    const ExpressionRecord* e = FindExpressionRecord(expressionId);
    return e ? Bytes(e->text) : std::string_view();
}

std::string_view CourseRecords::ExpressionTranslation(int expressionId) const
{
    const ExpressionRecord* e = FindExpressionRecord(expressionId);
    return e ? Bytes(e->translation) : std::string_view();
}

int CourseRecords::CountExpressions(int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return word ? static_cast<int>(word->expressions.size()) : 0;
}

bool CourseRecords::NextExpressionOf(LinkPosition& position, int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return NextLinkOf(word ? &word->expressions : nullptr, position);
}

bool CourseRecords::RemoveExpression(int expressionId)
{
    if (!FindExpressionRecord(expressionId))
        return false;
    ExpressionRecord& e = m_expressions[static_cast<size_t>(expressionId)];
    // Done while the record still holds the word's id and both texts, which the lines below give
    // up.
    EraseLink(m_words[static_cast<size_t>(e.foreignId)], LinkKind::Expression, expressionId);
    m_texts.Release(e.text);
    m_texts.Release(e.translation);
    e = ExpressionRecord();
    --m_expressionCount;
    return true;
}

// --- groups ------------------------------------------------------------------------

bool CourseRecords::AddGroup(std::string_view text, int& groupId)
{
    if (text.empty()) {
        groupId = -1;
        return false;
    }
    // A name is a course text too: a line feed would merge it with another on reload.
    thread_local std::string buffer;
    const std::string_view name = CourseForm(text, false, buffer);
    // For a name that exists, the caller gets that group's id along with false.
    groupId = FindGroup(name);
    if (groupId != -1)
        return false;
    const int id = ++m_lastGroupId;
    // The list grows to hold the new id as an index: the first group, id 1, makes it two places
    // long, with place 0 unused.
    m_groupTexts.resize(static_cast<size_t>(id) + 1, 0);
    m_groupTexts[static_cast<size_t>(id)] = m_texts.Add(name);
    // The two look-ups must hold the same groups: FindGroup asks the hash index, and RemoveGroup
    // asks the map of names.
    m_groupIndex.Insert(HashText(name, 0), id);
    m_groupIds.emplace(std::string(name), id);
    groupId = id;
    return true;
}

std::string_view CourseRecords::GroupName(int groupId) const
{
    return Bytes(GroupText(groupId));
}

void CourseRecords::SetWordGroup(int foreignId, std::string_view groupName, bool member)
{
    WordRecord* word = FindWordRecord(foreignId);
    if (!word || groupName.empty())
        return; // an unknown word gets no group and no membership
    // Every name is stored in the course's form: one that matches as it is
    // has that form, and needs no check. AddGroup looks for the name in that
    // form too, and makes the group only when there is none.
    int groupId = FindGroup(groupName);
    // Joining makes the group if need be, and AddGroup sets groupId whether it is new or not.
    // Leaving must not make one, so the other branch just searches once more with the converted
    // name.
    if (groupId == -1 && member) {
        AddGroup(groupName, groupId);
    } else if (groupId == -1) {
        thread_local std::string buffer;
        groupId = FindGroup(CourseForm(groupName, false, buffer));
    }
    if (groupId == -1)
        return;
    if (member)
        StoreMembership(foreignId, groupId);
    else if (HasMembership(*word, groupId)) {
        EraseLink(*word, LinkKind::Group, groupId);
        // The group may have been the word's only active one. StoreMembership sees to the flag
        // itself, so joining needs no such call.
        UpdateWordActivity(static_cast<size_t>(foreignId));
    }
}

bool CourseRecords::NextGroupOf(LinkPosition& position, int foreignId) const
{
    const WordRecord* word = FindWordRecord(foreignId);
    return NextLinkOf(word ? &word->groups : nullptr, position);
}

bool CourseRecords::RemoveGroup(std::string_view name)
{
    // The name has to be given as it is stored: it is not converted first.
    auto found = m_groupIds.find(std::string(name));
    if (found == m_groupIds.end())
        return false;
    const int groupId = found->second;
    // A group keeps no list of its members, so every word is asked.
    for (size_t wordId = 1; wordId < m_words.size(); ++wordId) {
        WordRecord& word = m_words[wordId];
        if (!word.groups.empty() && HasMembership(word, groupId)) {
            EraseLink(word, LinkKind::Group, groupId);
            UpdateWordActivity(wordId);
        }
    }
    TextPool::Ref& text = m_groupTexts[static_cast<size_t>(groupId)];
    // The stored text gives the hash, so the index entry goes before the text is released. The
    // reference is then set to 0, which GroupText reports as no name.
    m_groupIndex.Erase(HashText(Bytes(text), 0), groupId);
    m_texts.Release(text);
    text = 0;
    m_groupIds.erase(found);
    return true;
}

// --- active groups -------------------------------------------------------------------

void CourseRecords::SetActiveGroups(std::string_view names)
{
    // Names that match no group are passed over, so the groups have to be there before this is
    // called. If none matches, the set stays empty and every word counts as active.
    m_activeGroups.clear();
    size_t start = 0;
    // For "A;B" the names are cut at 0 and 2, and start then becomes 4, past the length of 3,
    // which ends the loop. Two separators in a row give an empty name, which is skipped.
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
}

void CourseRecords::ClearActiveGroups()
{
    m_activeGroups.clear();
    UpdateActivity();
}

bool CourseRecords::IsGroupActive(int groupId) const
{
    return groupId >= 0 && m_activeGroups.count(groupId) > 0;
}

bool CourseRecords::IsWordActive(int foreignId) const
{
    // Without active groups there is no restriction, and the answer is true for any id, even one
    // that names no word.
    if (m_activeGroups.empty())
        return true;
    return foreignId > 0 && static_cast<size_t>(foreignId) < m_inActiveGroup.size() &&
           m_inActiveGroup[static_cast<size_t>(foreignId)] != 0;
}

// A copy of the flags with the word id as index, for a caller that asks about many words. Place 0
// is included, so with 7 as the last id there are 8 flags.
std::vector<char> CourseRecords::ActiveWordFlags() const
{
    const size_t size = static_cast<size_t>(m_lastWordId) + 1;
    if (m_activeGroups.empty())
        return std::vector<char>(size, 1);
    std::vector<char> flags(m_inActiveGroup);
    flags.resize(size, 0);
    return flags;
}

bool CourseRecords::IsToLearnAndActive(int nativeId) const
{
    // The slot and the word's flag are read in place: the walks over the
    // orders call this for every entry.
    if (nativeId <= 0 || static_cast<size_t>(nativeId) >= m_nativeSlots.size())
        return false;
    const NativeSlot& slot = m_nativeSlots[static_cast<size_t>(nativeId)];
    if (!slot.present || !slot.toLearn)
        return false;
    // The word's id needs no test: RemoveWord drops the entries along with their word, so an entry
    // that is present belongs to a word that exists.
    return m_activeGroups.empty() || m_inActiveGroup[static_cast<size_t>(slot.foreignId)] != 0;
}

// --- the course file's records ---------------------------------------------------

bool CourseRecords::LoadWord(std::string_view text, std::string_view spelling, int& foreignId)
{
    const uint32_t hash = HashText(text, 0);
    const int found = FindWordBytes(text, hash);
    if (found != -1) {
        foreignId = found;
        return false;
    }
    foreignId = StoreWord(text, spelling, hash);
    return true;
}

// If a word's entry comes twice, the first one stays, with its own marks and its own setting for
// learning.
bool CourseRecords::LoadNative(int foreignId, std::string_view text, bool toLearn, int right, int wrong)
{
    if (!FindWordRecord(foreignId) || FindNative(foreignId, text) != -1)
        return false;
    StoreNative(foreignId, text, toLearn, right, wrong);
    return true;
}

// Equal expressions of one word are all kept, unlike native entries, so loading a file and saving
// it does not drop any.
void CourseRecords::LoadExpression(int foreignId, std::string_view text, std::string_view translation)
{
    if (FindWordRecord(foreignId))
        StoreExpression(foreignId, text, translation);
}

// Writes each word followed by what belongs to it, since the reader attaches a record to the word
// it read last. Ids are not written, and removed words leave no trace: words 1 and 3 come back
// from an empty course as 1 and 2.
void CourseRecords::WriteRecords(LineWriter& out) const
{
    for (size_t wordId = 1; wordId < m_words.size(); ++wordId) {
        const WordRecord& word = m_words[wordId];
        if (!word.present)
            continue;
        out.PooledLine('F', Bytes(word.text));
        if (word.spelling != 0)
            out.PooledLine('s', Bytes(word.spelling));
        for (int nativeId : word.natives) {
            const size_t at = static_cast<size_t>(nativeId);
            out.PooledLine('N', Bytes(m_nativeTexts[at]));
            // These three lines are fields of the "N" record above them and have to follow it
            // directly, before another record opens.
            out.Line('l', m_nativeSlots[at].toLearn ? 1 : 0);
            out.Line('r', m_nativeMarks[at].right);
            out.Line('w', m_nativeMarks[at].wrong);
        }
        for (int expressionId : word.expressions) {
            const ExpressionRecord& expression = m_expressions[static_cast<size_t>(expressionId)];
            out.PooledLine('E', Bytes(expression.text));
            out.PooledLine('t', Bytes(expression.translation));
        }
        for (int groupId : word.groups) {
            if (const TextPool::Ref name = GroupText(groupId))
                out.PooledLine('G', Bytes(name));
        }
    }
}
