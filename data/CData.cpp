// The course's records and learning orders, as the course data offers them:
// the records hold the texts, the orders follow every add and removal.
#include "data/CDataParts.h"

// Constructing a CData does not set this pointer: it stays null until it is assigned, so code that
// runs before then must not go through it.
CData* theData = nullptr;

// Finds what a change added by comparing the last ids before and after it, so it relies on new
// records taking the ids just above the old last one. With a last word id of 7 and two words
// added, the orders get 8 to 9. A change that adds nothing leaves 7 in place and passes the empty
// range 8 to 7. Additions of words and native entries must run through here, or the learning
// orders would not hold them.
template <typename Change> auto CData::Adding(Change change)
{
    // Both ids must be read before the change runs; afterwards the old end can no longer be told
    // from the new.
    const int words = m_parts->records.LastWordId();
    const int natives = m_parts->records.LastNativeId();
    // The result is held back until the orders have caught up, so a caller sees records and orders
    // in step.
    const auto result = change();
    m_parts->orders.AddWords(words + 1, m_parts->records.LastWordId());
    m_parts->orders.AddNatives(natives + 1, m_parts->records.LastNativeId());
    return result;
}

// The parts receive a reference to an object still being built: m_parts is not set until
// make_unique returns, so their constructors must not call members that use it. The settings are
// defined in the body for the same reason.
CData::CData() : m_parts(std::make_unique<Parts>(*this))
{
    DefineSettings();
}

// Records and orders are emptied together, since an order left alone would go on holding ids of
// words and entries that are gone. The settings are not reset here.
void CData::Clear()
{
    m_parts->records.Clear();
    m_parts->orders.Clear();
}

void CData::Reserve(size_t words, size_t natives)
{
    // Each added word or entry also takes a place in a learning order, so both sides need the
    // room.
    m_parts->records.Reserve(words, natives);
    m_parts->orders.Reserve(words, natives);
}

// --- foreign words -----------------------------------------------------------

bool CData::AddWord(std::string_view text, int& foreignId, bool checked)
{
    // The flag and the id change places on the way to the records: checked comes before foreignId
    // there.
    return Adding([&] { return m_parts->records.AddWord(text, checked, foreignId); });
}

bool CData::AddWord(std::string_view text)
{
    int id;
    return AddWord(text, id);
}

int CData::FindWord(std::string_view text) const
{
    return m_parts->records.FindWord(text);
}

// For an unknown id, out keeps whatever the caller had in it, so the result must be looked at
// first.
bool CData::GetWord(int foreignId, ForeignWord& out) const
{
    if (!m_parts->records.HasWord(foreignId))
        return false;
    out.text = m_parts->records.WordText(foreignId);
    out.spelling = m_parts->records.Spelling(foreignId);
    return true;
}

// Gives the caller a string of its own, which later changes of the records cannot touch.
std::string CData::GetWordText(int foreignId) const
{
    return std::string(m_parts->records.WordText(foreignId));
}

void CData::SetSpelling(int foreignId, std::string_view spelling)
{
    m_parts->records.SetSpelling(foreignId, spelling);
}

bool CData::RenameWord(int foreignId, std::string_view newText)
{
    return m_parts->records.RenameWord(foreignId, newText);
}

bool CData::RenameWord(std::string_view oldText, std::string_view newText)
{
    // FindWord gives -1 for a text that no word has, and the rename is then refused without
    // reaching the records. A rename leaves the orders alone, because the word keeps its id.
    const int id = FindWord(oldText);
    return id != -1 && RenameWord(id, newText);
}

bool CData::RemoveWord(int foreignId)
{
    // Counted before the removal, because afterwards the word's entries can no longer be counted.
    const bool hadNatives = CountNatives(foreignId) > 0;
    // A refused removal returns before the orders are touched.
    if (!m_parts->records.RemoveWord(foreignId))
        return false;
    m_parts->orders.RemoveWord(foreignId);
    // The entries that went with the word must leave the native order too. The step runs after the
    // records have dropped them, and is skipped for a word that had none.
    if (hadNatives)
        m_parts->orders.RemoveDroppedNatives();
    return true;
}

// --- native entries ------------------------------------------------------------

bool CData::AddNative(int foreignId, std::string_view text, int& nativeId)
{
    // The false is the checked flag: callers of this form give no promise about the text, unlike
    // those of AddNatives.
    return Adding([&] { return m_parts->records.AddNative(foreignId, text, false, nativeId); });
}

bool CData::AddNative(int foreignId, std::string_view text)
{
    int id;
    return AddNative(foreignId, text, id);
}

void CData::AddNatives(int foreignId, const std::vector<std::string_view>& texts, bool checked, bool newWord)
{
    // One Adding around the whole batch hands the new entries to the orders as a single range. The
    // lambda returns true only because Adding stores a result, which a void change could not give.
    Adding([&] {
        m_parts->records.AddNatives(foreignId, texts, checked, newWord);
        return true;
    });
}

int CData::FindNative(int foreignId, std::string_view text) const
{
    return m_parts->records.FindNative(foreignId, text);
}

bool CData::SetNativeText(int nativeId, std::string_view text)
{
    return m_parts->records.SetNativeText(nativeId, text);
}

bool CData::GetNative(int nativeId, NativeEntry& out) const
{
    return m_parts->records.GetNative(nativeId, out);
}

std::string CData::GetNativeText(int nativeId) const
{
    return std::string(m_parts->records.NativeText(nativeId));
}

int CData::GetNativeWordId(int nativeId) const
{
    const NativeSlot* slot = m_parts->records.FindNativeSlot(nativeId);
    // An unknown entry gives -1, the same value that FindWord uses for no word.
    return slot ? slot->foreignId : -1;
}

std::string CData::GetNativeWordText(int nativeId) const
{
    const NativeSlot* slot = m_parts->records.FindNativeSlot(nativeId);
    return slot ? GetWordText(slot->foreignId) : std::string();
}

bool CData::IsNativeToLearn(int nativeId) const
{
    const NativeSlot* slot = m_parts->records.FindNativeSlot(nativeId);
    return slot && slot->toLearn;
}

bool CData::IsNativeActive(int nativeId) const
{
    // For an unknown entry this asks about word id -1.
    return IsWordActive(GetNativeWordId(nativeId));
}

void CData::SetRight(int nativeId, int n, bool add)
{
    m_parts->records.SetRight(nativeId, n, add);
}

void CData::SetWrong(int nativeId, int n, bool add)
{
    m_parts->records.SetWrong(nativeId, n, add);
}

void CData::SetNativeToLearn(int nativeId, bool toLearn)
{
    m_parts->records.SetNativeToLearn(nativeId, toLearn);
}

void CData::SetWordToLearn(int foreignId, bool toLearn)
{
    m_parts->records.SetWordToLearn(foreignId, toLearn);
}

bool CData::IsWordToLearn(int foreignId) const
{
    return m_parts->records.IsWordToLearn(foreignId);
}

void CData::MarkAllToLearn()
{
    m_parts->records.MarkAllToLearn();
}

int CData::CountNatives(int foreignId) const
{
    return m_parts->records.CountNatives(foreignId);
}

bool CData::NextNativeOf(LinkPosition& position, int foreignId) const
{
    return m_parts->records.NextNativeOf(position, foreignId);
}

bool CData::RemoveNative(int nativeId)
{
    // Records go first: the order loses the entry only once the removal has succeeded.
    if (!m_parts->records.RemoveNative(nativeId))
        return false;
    m_parts->orders.RemoveNative(nativeId);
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

// Expressions have no place in the learning orders, so this goes straight to the records without
// Adding.
bool CData::AddExpression(int foreignId, const PreparedExpression& expression, int& expressionId)
{
    return m_parts->records.AddExpression(foreignId, expression, expressionId);
}

bool CData::SetExpression(int expressionId, std::string_view text, std::string_view translation)
{
    return m_parts->records.SetExpression(expressionId, text, translation);
}

std::string CData::GetExpressionText(int expressionId) const
{
    return std::string(m_parts->records.ExpressionText(expressionId));
}

std::string CData::GetExpressionTranslation(int expressionId) const
{
    return std::string(m_parts->records.ExpressionTranslation(expressionId));
}

int CData::CountExpressions(int foreignId) const
{
    return m_parts->records.CountExpressions(foreignId);
}

bool CData::NextExpressionOf(LinkPosition& position, int foreignId) const
{
    return m_parts->records.NextExpressionOf(position, foreignId);
}

bool CData::RemoveExpression(int expressionId)
{
    return m_parts->records.RemoveExpression(expressionId);
}

// --- groups ------------------------------------------------------------------------

bool CData::AddGroup(std::string_view text, int& groupId)
{
    return m_parts->records.AddGroup(text, groupId);
}

int CData::FindGroup(std::string_view name) const
{
    return m_parts->records.FindGroup(name);
}

std::string CData::GetGroupName(int groupId) const
{
    return std::string(m_parts->records.GroupName(groupId));
}

void CData::SetWordGroup(int foreignId, std::string_view groupName, bool member)
{
    m_parts->records.SetWordGroup(foreignId, groupName, member);
}

bool CData::NextGroupOf(LinkPosition& position, int foreignId) const
{
    return m_parts->records.NextGroupOf(position, foreignId);
}

bool CData::RemoveGroup(std::string_view name)
{
    return m_parts->records.RemoveGroup(name);
}

// --- active groups -------------------------------------------------------------------

bool CData::SetActiveGroups(std::string_view names)
{
    m_parts->records.SetActiveGroups(names);
    if (names.empty()) {
        // An empty list puts the setting back to its default instead of storing an empty value.
        ResetSetting('g', "active");
        return false;
    }
    // The false makes this a setting of the course, not a global one.
    SetSetting('g', "active", FromUtf8(names), false);
    return true;
}

// Clears only the records' active groups. The "active" setting keeps its value, unlike after
// SetActiveGroups with an empty text.
void CData::ClearActiveGroups()
{
    m_parts->records.ClearActiveGroups();
}

bool CData::IsGroupActive(int groupId) const
{
    return m_parts->records.IsGroupActive(groupId);
}

bool CData::IsGroupActive(std::string_view name) const
{
    // An unknown name is looked up as group id -1.
    return IsGroupActive(FindGroup(name));
}

bool CData::IsWordActive(int foreignId) const
{
    return m_parts->records.IsWordActive(foreignId);
}

// --- learning orders -----------------------------------------------------------------

void CData::ShuffleWords()
{
    m_parts->orders.ShuffleWords();
}

void CData::ShuffleNatives()
{
    m_parts->orders.ShuffleNatives();
}

void CData::ResetWordCursor()
{
    m_parts->orders.ResetWordCursor();
}

void CData::ResetNativeCursor()
{
    m_parts->orders.ResetNativeCursor();
}

int CData::GetWordAt(int index) const
{
    return m_parts->orders.GetWordAt(index);
}

int CData::GetCurrentNative() const
{
    return m_parts->orders.GetCurrentNative();
}

int CData::NextNative(bool move)
{
    return m_parts->orders.NextNative(move);
}

int CData::PrevNative(bool move)
{
    return m_parts->orders.PrevNative(move);
}

int CData::FindNextWordIndex(bool move, int start)
{
    return m_parts->orders.FindNextWordIndex(move, start);
}

int CData::GetNextWord(bool move, int start)
{
    return m_parts->orders.GetNextWord(move, start);
}

int CData::CountNativesToLearn() const
{
    return m_parts->orders.CountNativesToLearn();
}

std::vector<ListItem> CData::CollectNativeChoices(int foreignId, int rightNativeId, int count) const
{
    return m_parts->orders.CollectNativeChoices(foreignId, rightNativeId, count);
}

std::vector<ListItem> CData::CollectWordChoices(int nativeId, int count)
{
    return m_parts->orders.CollectWordChoices(nativeId, count);
}

// The reference shows the live order, so adds, removals and shuffles change what the caller sees;
// a comparison of before and after needs a copy.
const std::vector<int>& CData::GetWordOrder() const
{
    return m_parts->orders.GetWordOrder();
}

const std::vector<int>& CData::GetNativeOrder() const
{
    return m_parts->orders.GetNativeOrder();
}

std::vector<NativeSlot> CData::GetNativeSlots() const
{
    const auto& slots = m_parts->records.NativeSlots();
    // Copies every slot, so the result is a snapshot that later changes of the entries do not
    // reach.
    return std::vector<NativeSlot>(slots.begin(), slots.end());
}
