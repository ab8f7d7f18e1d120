#pragma once

#include "data/engine/HugePageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A hash index of record ids (ids above 0): each slot holds an id and the
// hash of its key, so that growing needs no key and a probe compares a key
// only where the hashes agree. The caller says what a key is through the
// hash it gives and the test it passes to FindFirst.
class IdHashTable
{
public:
    // The lowest id whose key matches, -1 when none does. Several ids can
    // share a key (a text changed into another's); the lowest is the earliest
    // record, as a walk of the records in order would find.
    template <typename Matches> int FindFirst(uint32_t hash, Matches matches) const
    {
        if (m_slots.empty())
            return -1;
        int found = -1;
        for (size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (slot.id == 0)
                return found;
            if (slot.hash == hash && (found == -1 || slot.id < found) && matches(slot.id))
                found = slot.id;
        }
    }

    void Insert(uint32_t hash, int id);
    // False when the id was not there.
    bool Erase(uint32_t hash, int id);
    void Clear();
    void Reserve(size_t count);
    // Room for more ids where adding them one by one would rebuild the table
    // more than once; otherwise it grows as they come.
    void ReserveMore(size_t more);
    size_t Size() const { return m_count; }

private:
    struct Slot
    {
        uint32_t hash = 0;
        int id = 0; // 0: empty
    };

    void Rebuild(size_t capacity);

    BigVector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};
