#include "data/engine/TextPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text of the size whose bytes all differ from their neighbours'.
std::string Text(size_t size, char first)
{
    std::string text;
    for (size_t i = 0; i < size; ++i)
        text += static_cast<char>(first + static_cast<char>(i % 50));
    return text;
}

} // namespace

TEST(TextPool, GivesBackEveryTextAsAdded)
{
    // Short texts are copied in overlapping moves, long ones whole, and a
    // text that does not fit the block in use opens a new one.
    TextPool pool;
    std::vector<std::string> texts;
    std::vector<TextPool::Ref> refs;
    for (int round = 0; round < 3; ++round) {
        for (size_t size = 0; size <= 300; ++size) {
            texts.push_back(Text(size, static_cast<char>('!' + round)));
            refs.push_back(pool.Add(texts.back()));
        }
        texts.push_back(std::string((size_t(1) << 20) - 5, 'x'));
        refs.push_back(pool.Add(texts.back()));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(pool.Get(refs[i]), texts[i]) << "text " << i << " of " << texts[i].size() << " bytes";
}

TEST(TextPool, SameTellsTextsApartByAnyByte)
{
    for (size_t size = 0; size <= 40; ++size) {
        const std::string text = Text(size, 'a');
        const std::string copy = text;
        EXPECT_TRUE(TextPool::Same(text, copy)) << size;
        if (size > 0) {
            EXPECT_FALSE(TextPool::Same(text, std::string_view(copy).substr(0, size - 1))) << size;
        }
        if (size > 1) { // the same length, shifted by a byte
            EXPECT_FALSE(TextPool::Same(std::string_view(text).substr(1), std::string_view(copy).substr(0, size - 1)))
                << size;
        }
        for (size_t at = 0; at < size; ++at) {
            std::string changed = text;
            changed[at] = static_cast<char>(changed[at] ^ 0x40);
            EXPECT_FALSE(TextPool::Same(text, changed)) << size << " bytes, byte " << at;
            EXPECT_FALSE(TextPool::Same(changed, text)) << size << " bytes, byte " << at;
        }
    }
}
