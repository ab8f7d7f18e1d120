#pragma once

#include "data/ListItem.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

// How to turn the rows a list shows into the rows it should show with few
// edits: on GTK every row cleared and appended costs the toolkit microseconds,
// and a visit after a small change elsewhere (a word marked known, one added)
// would otherwise refill 100,000 rows. A row stays when its id and text are
// the same and it keeps its order relative to the other staying rows.
struct RowEdits
{
    struct Edit
    {
        enum Kind { Delete, Insert } kind = Delete;
        size_t position = 0; // the row deleted, or the one the block goes before
        size_t first = 0;    // Insert: the block items[first, first + count)
        size_t count = 0;
    };

    // True when clearing and appending every row costs less than the edits.
    bool refill = false;
    // In the order to apply them; positions count the rows as they stand
    // after the edits before.
    std::vector<Edit> edits;

    // For the rows shown (count, each row's id and text) and the items wanted.
    static RowEdits Plan(size_t shownCount, const std::function<int(size_t)>& shownId,
                         const std::function<const wxString&(size_t)>& shownText, const std::vector<ListItem>& items);
};
