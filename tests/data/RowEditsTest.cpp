/*
 * Checks the plan that turns the rows shown in a list into the rows wanted, either by single edits
 * or by one refill. Each case makes both lists, asks for a plan, carries it out on a copy of the
 * shown rows and compares the result with the wanted rows. The number of edits is checked as well,
 * since a plan can be right and still needlessly long.
 */
#include "dictionary/core/RowEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<ListItem> Rows(const std::string& letters)
{
    // One row a letter; its id is the letter, so that "ab" and "ba" hold the same rows.
    std::vector<ListItem> rows;
    for (char c : letters)
        rows.push_back({wxString(c), c, false});
    return rows;
}

RowEdits Plan(const std::vector<ListItem>& shown, const std::vector<ListItem>& wanted)
{
    // The return type is written out because a lambda would otherwise deduce a plain wxString and
    // return a copy.
    return RowEdits::Plan(
        shown.size(), [&](size_t i) { return shown[i].id; },
        [&](size_t i) -> const wxString& { return shown[i].text; }, wanted);
}

// The rows after the plan's edits, or the wanted rows when it refills.
std::vector<ListItem> Applied(std::vector<ListItem> rows, const RowEdits& plan, const std::vector<ListItem>& wanted)
{
    if (plan.refill)
        return wanted;
    // The edits run one after another on the same vector, so a position counts in the rows as the
    // edits before it left them.
    for (const RowEdits::Edit& edit : plan.edits) {
        if (edit.kind == RowEdits::Edit::Delete) {
            EXPECT_LT(edit.position, rows.size());
            rows.erase(rows.begin() + static_cast<long>(edit.position));
        } else {
            // An insert may stand at the very end, a delete needs an existing row; hence LE here
            // and LT above.
            EXPECT_LE(edit.position, rows.size());
            rows.insert(rows.begin() + static_cast<long>(edit.position), wanted.begin() + static_cast<long>(edit.first),
                        wanted.begin() + static_cast<long>(edit.first + edit.count));
        }
    }
    return rows;
}

std::string Texts(const std::vector<ListItem>& rows)
{
    std::string texts;
    // A row whose text is not the letter of its id gets a "#", so text "a" with id 'b' reads "a#"
    // and a mixed-up row shows in the comparison.
    for (const ListItem& row : rows)
        texts += row.text.utf8_string() + (row.text == wxString(static_cast<char>(row.id)) ? "" : "#");
    return texts;
}

} // namespace

TEST(RowEdits, TurnsTheRowsShownIntoTheRowsWantedWithFewEdits)
{
    struct Case
    {
        std::string shown;
        std::string wanted;
        bool refill;
        size_t edits;
    };
    const std::string many = "abcdefghijklmnopqrstuvwxyz0123456789";
    // A delete takes out one row, an insert puts in a run of rows. So XYZ costs 1 edit and moving
    // Q costs 2.
    const std::vector<Case> cases = {
        {many, many, false, 0},
        {"acdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz", false, 1}, // one added
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy", false, 1}, // the last removed
        {"abcdefghijklmnopqrstuvwxyz", "bcdefghijklmnopqrstuvwxyz", false, 1},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnoXYZpqrstuvwxyz", false, 1}, // a block is one insert
        {"abcdefghijklmnopqrstuvwxyzQ", "Qabcdefghijklmnopqrstuvwxyz", false, 2}, // moved: out, then in
        {"abcdefghijklmnopqrstuvwxyz", "zyxwvutsrqponmlkjihgfedcba", true, 0},
        {"abc", "xyz", true, 0},
        {"", "abc", true, 0},
        {"abc", "", true, 0},
        {"", "", false, 0},
        {"a" + many, many, false, 1}, // a row shown twice goes once
    };
    for (const Case& c : cases) {
        const std::vector<ListItem> shown = Rows(c.shown);
        const std::vector<ListItem> wanted = Rows(c.wanted);
        const RowEdits plan = Plan(shown, wanted);
        EXPECT_EQ(plan.refill, c.refill) << c.shown << " -> " << c.wanted;
        EXPECT_EQ(plan.edits.size(), c.edits) << c.shown << " -> " << c.wanted;
        EXPECT_EQ(Texts(Applied(shown, plan, wanted)), Texts(wanted)) << c.shown << " -> " << c.wanted;
    }
}

TEST(RowEdits, ARowWithANewTextOrIdIsReplaced)
{
    std::vector<ListItem> shown = Rows("abcdefghijklmnopqrstuvwxyz");
    std::vector<ListItem> wanted = shown;
    wanted[3].text = "D";  // renamed, same id
    wanted[10].id = 1000; // removed and added again with the same text
    const RowEdits plan = Plan(shown, wanted);
    // With a refill Applied returns the wanted rows themselves, and the comparison below would
    // prove nothing.
    ASSERT_FALSE(plan.refill);
    // Rows 3 and 10 each need a delete and an insert, which makes 4.
    EXPECT_EQ(plan.edits.size(), 4u);
    const std::vector<ListItem> rows = Applied(shown, plan, wanted);
    ASSERT_EQ(rows.size(), wanted.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, wanted[i].text) << i;
        EXPECT_EQ(rows[i].id, wanted[i].id) << i;
    }
}
