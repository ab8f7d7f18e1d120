#pragma once

#include <cstddef>

// A position in the links of one word (entries, expressions or memberships).
// It starts "not started".
class LinkPosition
{
public:
    // The linked id at the position (native entry, expression or group).
    int Id() const { return m_id; }

private:
    friend class CourseRecords;
    size_t m_index = 0;
    int m_id = -1;
    bool m_started = false;
};
