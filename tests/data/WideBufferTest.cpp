/*
 * Checks how decoders share one wide buffer per thread: three UTF-8 decoders each take 16 MiB of
 * text and must then leave no more than 65536 kept, and a buffer asked for while another is in use
 * must get memory of its own.
 */
#include "data/CourseText.h"
#include "data/text/Utf8Text.h"
#include "data/text/WideBuffer.h"
#include "dictionary/core/ImportText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(WideBuffer, DecodersGiveBackTheRoomOfABigText)
{
    // One article of 16 MiB kept 64 MiB of wide characters for the thread.
    const std::string big(size_t(16) << 20, 'a');
    const std::function<size_t(const std::string&)> decoders[] = {
        [](const std::string& bytes) { return FromUtf8(bytes).length(); },
        [](const std::string& bytes) {
            wxString text;
            DecodeUtf8(bytes.data(), bytes.size(), text);
            return text.length();
        },
        [](const std::string& bytes) { return StrictUtf8(bytes.data(), bytes.size()).length(); },
    };
    for (const auto& decode : decoders) {
        EXPECT_EQ(decode(big), big.size());
        EXPECT_LE(WideBuffer::KeptSize(), size_t(1) << 16);
        EXPECT_EQ(decode("short"), 5u);
    }
}

TEST(WideBuffer, ABufferTakenWhileTheThreadsIsInUseIsItsOwn)
{
    WideBuffer outer(4);
    outer.data()[0] = L'x';
    {
        // Larger than the outer one, so growing shared memory here could move or overwrite the x.
        WideBuffer inner(1000);
        inner.data()[999] = L'y';
        EXPECT_NE(inner.data(), outer.data());
    }
    EXPECT_EQ(outer.data()[0], L'x');
}
