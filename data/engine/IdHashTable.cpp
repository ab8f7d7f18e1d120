#include "data/engine/IdHashTable.h"

namespace {

// Slots kept for count ids: a table at most seven tenths full.
size_t CapacityFor(size_t count)
{
    size_t capacity = 16;
    while (capacity * 7 < count * 10)
        capacity *= 2;
    return capacity;
}

} // namespace

void IdHashTable::Insert(uint32_t hash, int id)
{
    if ((m_count + 1) * 10 > m_slots.size() * 7)
        Rebuild(CapacityFor(m_count + 1) * 2);
    size_t at = hash & m_mask;
    while (m_slots[at].id != 0)
        at = (at + 1) & m_mask;
    m_slots[at] = Slot{hash, id};
    ++m_count;
}

bool IdHashTable::Erase(uint32_t hash, int id)
{
    if (m_slots.empty())
        return false;
    size_t at = hash & m_mask;
    for (;; at = (at + 1) & m_mask) {
        if (m_slots[at].id == 0)
            return false;
        if (m_slots[at].id == id)
            break;
    }
    // Close the gap: move back each later slot of the run whose home is not
    // between the gap and itself, so that every probe still reaches its id.
    size_t gap = at;
    for (size_t next = (gap + 1) & m_mask; m_slots[next].id != 0; next = (next + 1) & m_mask) {
        const size_t home = m_slots[next].hash & m_mask;
        const bool homeInRange = gap <= next ? (gap < home && home <= next) : (gap < home || home <= next);
        if (!homeInRange) {
            m_slots[gap] = m_slots[next];
            gap = next;
        }
    }
    m_slots[gap] = Slot();
    --m_count;
    return true;
}

void IdHashTable::Clear()
{
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_mask = 0;
    m_count = 0;
}

void IdHashTable::Reserve(size_t count)
{
    const size_t capacity = CapacityFor(count);
    if (capacity > m_slots.size())
        Rebuild(capacity);
}

void IdHashTable::ReserveMore(size_t more)
{
    const size_t capacity = CapacityFor(m_count + more);
    if (capacity > 2 * m_slots.size())
        Rebuild(capacity);
}

void IdHashTable::Rebuild(size_t capacity)
{
    BigVector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(capacity, Slot());
    m_mask = capacity - 1;
    for (const Slot& slot : old) {
        if (slot.id == 0)
            continue;
        size_t at = slot.hash & m_mask;
        while (m_slots[at].id != 0)
            at = (at + 1) & m_mask;
        m_slots[at] = slot;
    }
}
