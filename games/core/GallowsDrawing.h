#pragma once

#include <vector>

// One stroke of the Hangman drawing: a line from (x1, y1) to (x2, y2), or
// the ellipse whose bounding box starts at (x1, y1) and is x2 wide, y2 high.
struct GallowsShape
{
    bool ellipse;
    int x1;
    int y1;
    int x2;
    int y2;

    bool operator==(const GallowsShape& other) const
    {
        return ellipse == other.ellipse && x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
    }
};

// The strokes in drawing order for a panel of the given size after the given
// number of misses: the gallows, then one part per miss from the last part
// down to the head. Everything lies in the largest centred square; a count
// outside 1 to 6 draws the gallows alone.
std::vector<GallowsShape> GallowsShapes(int width, int height, int misses);
