// Read-only views of the course: display texts, lists, statistics, export
// lines and pronunciation.
#include "data/AppFolders.h"
#include "data/CDataParts.h"
#include "data/UserInterface.h"

#include <wx/filefn.h>
#include <wx/textfile.h>
#include <wx/translation.h>

#include <string>
#include <string_view>

namespace {

// The on/off setting of section 'x' for each place a spelling is shown; view 0
// is the stored spelling itself.
const char* SpellingViewKey(int view)
{
    // The position in this list is the view number less one: view 1 reads "learn_manual" and view
    // 6 reads "spelling". A new view needs its key at the matching place and the upper bound below
    // raised; any other number gives null.
    static const char* const keys[] = {"learn_manual", "learn_auto", "card", "for_nat", "nat_for", "spelling"};
    return view >= 1 && view <= 6 ? keys[view - 1] : nullptr;
}

} // namespace

// View 0 gives the bare spelling. The other views give it ready to append to a word, with a
// leading space and brackets: "abc" becomes " [abc]". An empty result means there is no spelling,
// the view is unknown or its setting is 0.
wxString CData::GetSpelling(int foreignId, int view) const
{
    const wxString spelling = FromUtf8(m_parts->records.Spelling(foreignId));
    if (view == 0)
        return spelling;
    const char* key = SpellingViewKey(view);
    // The null test has to stay first, as it keeps an unknown view from reaching the settings
    // look-up without a key.
    if (key == nullptr || spelling.empty() || GetIntSetting('x', key) == 0)
        return wxString();
    return " [" + spelling + "]";
}

wxString CData::GetNativesText(int foreignId) const
{
    wxString text;
    LinkPosition position;
    bool first = true;
    while (NextNativeOf(position, foreignId)) {
        // A flag, not a test for empty text, decides on the separator, so an empty first entry
        // still counts: "" and "b" give "; b".
        if (!first)
            text += "; ";
        text += FromUtf8(GetNativeText(position.Id()));
        first = false;
    }
    return text;
}

wxString CData::GetActiveGroupsText() const
{
    wxString text;
    for (int groupId : m_parts->records.ActiveGroups()) {
        const std::string_view name = m_parts->records.GroupName(groupId);
        if (name.empty())
            continue; // a group removed while active has no name left to show
        // Nameless groups are skipped above, so text is empty exactly until the first name is
        // added and no flag is needed.
        if (!text.empty())
            text += "; ";
        text += FromUtf8(name);
    }
    // With no active group there is no restriction and every word counts as active, which is what
    // this text tells the learner.
    if (text.empty())
        text = _("All words");
    return text;
}

// Filter 1 keeps active words, 2 active words with an entry to learn, 3 active words whose entries
// are all known, 4 active words without entries. Any other value keeps every word. The result
// follows the order of SortedWords.
std::vector<ListItem> CData::CollectWordList(int filter) const
{
    // Per-word flags from one walk over the entries: on a large course, going
    // through every word's own entries costs several times the walk.
    const std::vector<char> active = m_parts->records.ActiveWordFlags();
    std::vector<char> hasEntries(active.size(), 0);
    std::vector<char> toLearn(active.size(), 0);
    // Only filters 2 to 4 read these two arrays; for the others they stay zero and the walk is
    // saved.
    if (filter >= 2 && filter <= 4) {
        for (const NativeSlot& slot : m_parts->records.NativeSlots()) {
            // A negative id turns into a huge unsigned number here, so the single upper bound test
            // below rejects it too.
            const size_t word = static_cast<size_t>(slot.foreignId);
            if (!slot.present || word >= active.size())
                continue; // every entry's word id lies within the word counter
            hasEntries[word] = 1;
            if (slot.toLearn)
                toLearn[word] = 1;
        }
    }
    std::vector<ListItem> items;
    for (const int id : m_parts->records.SortedWords()) {
        const size_t at = static_cast<size_t>(id);
        // An id beyond the flag arrays is answered by the slower per-word look-ups instead of
        // being read out of range.
        const bool known = at < active.size();
        const bool isActive = known ? active[at] != 0 : IsWordActive(id);
        const bool learning = known ? toLearn[at] != 0 : IsWordToLearn(id);
        const bool entries = known ? hasEntries[at] != 0 : CountNatives(id) > 0;
        bool accepted = true;
        switch (filter) {
        case 1: accepted = isActive; break;
        case 2: accepted = isActive && learning; break;
        // Without the test for entries, a word that has none would pass as fully learnt, since it
        // has nothing to learn either, and would show up under both 3 and 4.
        case 3: accepted = isActive && !learning && entries; break;
        case 4: accepted = isActive && !entries; break;
        default: break;
        }
        if (accepted)
            items.push_back({FromUtf8(m_parts->records.WordText(id)), id});
    }
    return items;
}

std::vector<ListItem> CData::CollectGroupList() const
{
    std::vector<ListItem> items;
    items.reserve(m_parts->records.Groups().size());
    // Each group is a pair of name and id; the third value of the item marks whether the group is
    // active.
    for (const auto& group : m_parts->records.Groups())
        items.push_back({FromUtf8(group.first), group.second, IsGroupActive(group.second)});
    return items;
}

std::vector<ListItem> CData::CollectExpressionList(int foreignId) const
{
    std::vector<ListItem> items;
    LinkPosition position;
    while (NextExpressionOf(position, foreignId)) {
        const int id = position.Id();
        std::string text = GetExpressionText(id);
        const std::string translation = GetExpressionTranslation(id);
        // The dash is added only when a translation follows it, so an expression without one is
        // listed as its bare text.
        if (!translation.empty())
            text += " - " + translation;
        items.push_back({FromUtf8(text), id});
    }
    return items;
}

void CData::GetStats(WordStats& stats) const
{
    // The counters below are only incremented, so a structure used before must be cleared first.
    stats = WordStats();
    stats.words = m_parts->records.WordCount();
    stats.natives = m_parts->records.NativeCount();
    stats.expressions = m_parts->records.ExpressionCount();
    stats.activeGroupsText = GetActiveGroupsText();

    // One pass over the entries gives every word's number of entries and of
    // entries to learn, so the words need no look-ups of their own.
    const std::vector<char> active = m_parts->records.ActiveWordFlags();
    std::vector<int> entries(active.size(), 0);
    std::vector<int> toLearn(active.size(), 0);
    for (const NativeSlot& native : m_parts->records.NativeSlots()) {
        const size_t word = static_cast<size_t>(native.foreignId);
        if (!native.present || word >= active.size())
            continue; // every entry's word id lies within the word counter
        // A word with three entries, one of them to learn, adds 2 to knownNatives; if it is active
        // it also adds 3 to activeNatives and 2 to knownActiveNatives. Its own counts, 3 and 1,
        // are kept for the loop over the words, which must therefore come second.
        ++entries[word];
        if (native.toLearn)
            ++toLearn[word];
        else
            ++stats.knownNatives;
        if (active[word]) {
            ++stats.activeNatives;
            if (!native.toLearn)
                ++stats.knownActiveNatives;
        }
    }
    // The word order holds every word id once and is read in memory order.
    for (int wordId : m_parts->orders.GetWordOrder()) {
        const size_t id = static_cast<size_t>(wordId);
        if (id >= active.size())
            continue;
        // A word is known when it has at least one entry and none left to learn. A word without
        // entries goes to wordsWithoutNative instead, so no word is counted in both.
        const bool known = entries[id] > 0 && toLearn[id] == 0;
        if (entries[id] == 0)
            ++stats.wordsWithoutNative;
        else if (known)
            ++stats.knownWords;
        if (active[id]) {
            ++stats.activeWords;
            if (known)
                ++stats.knownActiveWords;
        }
    }
}

// Fills the file object with the active words and returns the number of lines; writing it to disk
// is left to the caller. The fields are word, entries and spelling, separated by tabs.
int CData::ExportLines(wxTextFile& file, bool perNative) const
{
    file.Clear();
    int lines = 0;
    // Each line is put together from the pool's bytes and decoded once.
    std::string line;
    for (const int id : m_parts->records.SortedWords()) {
        if (!IsWordActive(id))
            continue;
        const std::string_view text = m_parts->records.WordText(id);
        const std::string_view spelling = m_parts->records.Spelling(id);
        if (perNative) {
            LinkPosition native;
            // One line per entry: a word with two entries gives two lines that repeat its text and
            // spelling, and a word with none gives no line at all.
            while (m_parts->records.NextNativeOf(native, id)) {
                line.assign(text);
                line += '\t';
                line += m_parts->records.NativeText(native.Id());
                line += '\t';
                line += spelling;
                file.AddLine(FromUtf8(line), wxTextFileType_Dos);
                ++lines;
            }
            continue;
        }
        line.assign(text);
        line += '\t';
        bool first = true;
        // The position starts afresh for each word, because the walk moves it along that word's
        // own entries. Here a word without entries still gets a line, with an empty middle field.
        LinkPosition native;
        while (m_parts->records.NextNativeOf(native, id)) {
            if (!first)
                line += ';';
            line += m_parts->records.NativeText(native.Id());
            first = false;
        }
        line += '\t';
        line += spelling;
        file.AddLine(FromUtf8(line), wxTextFileType_Dos);
        ++lines;
    }
    return lines;
}

void CData::PlayWord(int foreignId) const
{
    if (!IsSoundEnabled())
        return;
    const wxString text = FromUtf8(GetWordText(foreignId));
    // This return also protects text[0] below, which needs at least one character.
    if (text.empty())
        return;
    const wxString separator = PathSeparator();
    wxString path = GetSetting('s', "path") + separator;
    // Layout 0 keeps the sounds in subfolders named after the first character, so "apple" is
    // sought as a/apple.wav under the sound path; any other value looks for apple.wav directly in
    // it.
    if (GetIntSetting('s', "file_layout") == 0)
        path += wxString(text[0]) + separator;
    path += text + ".wav";
    // A word without a sound file is passed over silently.
    if (wxFileExists(path))
        Ui().PlaySound(path);
}
