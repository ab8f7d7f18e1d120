/*
 * Turns article bytes into wide text, then into a list of line numbers in which equal lines share
 * a number. Decode comes first, then changes to the text, then Cut. The numbers stand for
 * positions in the kept text, so changing it afterwards makes them stale until the next Cut.
 */
#include "dictionary/core/StarDictLines.h"

#include <wx/strconv.h>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

constexpr uint32_t Empty = UINT32_MAX;
constexpr size_t FirstSlots = 64;

} // namespace

void StarDictLines::Decode(const char* bytes, size_t length)
{
    m_text.clear();
    if (length == 0)
        return;
    // UTF-8 never gives more wide characters than it has bytes, so this size is enough.
    if (m_decoded.size() < length + 1)
        m_decoded.resize(length + 1);
    const size_t count = wxMBConvUTF8().ToWChar(m_decoded.data(), m_decoded.size(), bytes, length);
    if (count != wxCONV_FAILED)
        m_text.assign(m_decoded.data(), count);
}

void StarDictLines::Cut()
{
    m_lines.clear();
    m_begins.clear();
    m_lengths.clear();
    m_slots.assign(FirstSlots, Empty);
    const std::hash<std::wstring_view> hash;
    const auto textOf = [this](uint32_t n) { return std::wstring_view(Begin(n), m_lengths[n]); };
    const wxChar* const begin = m_text.wc_str();
    const wxChar* const end = begin + m_text.length();
    for (const wxChar* start = begin; start != end;) {
        const wxChar* const lineEnd = std::find(start, end, wxChar('\n'));
        if (lineEnd != start) {
            const std::wstring_view line(start, size_t(lineEnd - start));
            size_t mask = m_slots.size() - 1;
            // The mask replaces a modulo because the slot count stays a power of two.
            size_t slot = hash(line) & mask;
            while (m_slots[slot] != Empty && textOf(m_slots[slot]) != line)
                slot = (slot + 1) & mask;
            if (m_slots[slot] == Empty) {
                const uint32_t number = uint32_t(m_begins.size());
                m_begins.push_back(size_t(start - begin));
                m_lengths.push_back(line.size());
                m_slots[slot] = number;
                // At most half full, so that a search ends soon.
                if (m_begins.size() * 2 > m_slots.size()) {
                    // The 33rd distinct text grows 64 slots to 128. Every number is placed anew,
                    // since its slot depends on the mask; the texts are distinct, so no comparison
                    // is needed.
                    m_slots.assign(m_slots.size() * 2, Empty);
                    mask = m_slots.size() - 1;
                    for (uint32_t n = 0; n < m_begins.size(); ++n) {
                        size_t s = hash(textOf(n)) & mask;
                        while (m_slots[s] != Empty)
                            s = (s + 1) & mask;
                        m_slots[s] = n;
                    }
                }
                // The lines "a", "b", "a" give 0, 1, 0.
                m_lines.push_back(number);
            } else {
                m_lines.push_back(m_slots[slot]);
            }
        }
        start = lineEnd == end ? end : lineEnd + 1;
    }
    // A big table is not kept for the small articles that follow.
    if (m_slots.size() > (size_t(1) << 16))
        std::vector<uint32_t>().swap(m_slots);
}
