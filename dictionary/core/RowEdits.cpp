#include "dictionary/core/RowEdits.h"

#include <unordered_map>

namespace {

// A deletion or a block's insertion costs about as much as clearing and
// appending this many rows.
constexpr size_t EditCost = 8;

} // namespace

RowEdits RowEdits::Plan(size_t shownCount, const std::function<int(size_t)>& shownId,
                        const std::function<const wxString&(size_t)>& shownText, const std::vector<ListItem>& items)
{
    RowEdits plan;
    if (shownCount == 0 || items.empty()) {
        plan.refill = shownCount != items.size();
        return plan;
    }
    std::unordered_map<int, size_t> wanted; // item index by id
    wanted.reserve(items.size());
    for (size_t j = 0; j < items.size(); ++j)
        wanted.emplace(items[j].id, j);

    size_t position = 0; // in the list as edited so far
    size_t nextItem = 0; // the first item not yet in place
    const size_t budget = (shownCount + items.size()) / EditCost;
    const auto insertUpTo = [&](size_t end) {
        if (end == nextItem)
            return;
        plan.edits.push_back({Edit::Insert, position, nextItem, end - nextItem});
        position += end - nextItem;
        nextItem = end;
    };
    for (size_t i = 0; i < shownCount && plan.edits.size() <= budget; ++i) {
        const auto found = wanted.find(shownId(i));
        // A row that would have to move is deleted and inserted again at its place.
        if (found == wanted.end() || found->second < nextItem || items[found->second].text != shownText(i)) {
            plan.edits.push_back({Edit::Delete, position, 0, 0});
        } else {
            insertUpTo(found->second);
            ++position;
            ++nextItem;
        }
    }
    insertUpTo(items.size());
    if (plan.edits.size() > budget) {
        plan.edits.clear();
        plan.refill = true;
    }
    return plan;
}
