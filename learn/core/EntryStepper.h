#pragma once

// Walks the course's shuffled order of entries to learn one at a time, as the
// Learn and Cards pages show them, and counts the position shown.
class EntryStepper
{
public:
    // Shuffles the order and counts what is to learn; before the first entry.
    void Restart();
    // The next entry, starting the order again after its last one; false when
    // there is nothing to show (and for every step when nothing is to learn,
    // so that no step walks the whole course).
    bool Forward();
    // The previous entry; false at the first one.
    bool Back();

    bool Empty() const { return m_total == 0; }
    int Position() const { return m_position; }
    int Total() const { return m_total; }

private:
    int m_total = 0;
    int m_position = 0;
};
