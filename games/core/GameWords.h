#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CData;

// How the games take words from the course's foreign-word order. A usable
// word is active and still to learn; only such words take part in a game.

// The ids of every usable word, in the order's sequence; the cursor does not move.
std::vector<int> UsableWordIds(CData& data);

// The next usable word after the cursor with at least minLength and at most
// maxLength characters, the cursor moving onto it; other words are passed
// over. When the order runs out it is searched once more from its beginning,
// without reshuffling. -1 when there is none.
int NextWordRestartingOnce(CData& data, size_t minLength, size_t maxLength = SIZE_MAX);
