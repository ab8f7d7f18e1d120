#pragma once

#include <cstddef>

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
