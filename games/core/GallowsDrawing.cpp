/*
 * Lays out the drawing on a 100 by 100 grid scaled to the panel's centred square.
 */
#include "games/core/GallowsDrawing.h"

#include <algorithm>

std::vector<GallowsShape> GallowsShapes(int width, int height, int misses)
{
    const int m = std::min(width, height);
    const int ox = (width - m) / 2;
    const int oy = (height - m) / 2;
    // Multiplies before dividing to keep integer precision: a 200 by 100 panel has ox 50, so x(45)
    // is 95.
    auto x = [&](int a) { return ox + a * m / 100; };
    auto y = [&](int b) { return oy + b * m / 100; };
    auto line = [&](int a1, int b1, int a2, int b2) { return GallowsShape{false, x(a1), y(b1), x(a2), y(b2)}; };

    std::vector<GallowsShape> shapes = {
        line(15, 95, 85, 95), // base
        line(70, 5, 70, 95),  // post
        line(45, 5, 70, 5),   // beam
        line(45, 5, 45, 20),  // rope
    };
    if (misses < 1 || misses > 6)
        return shapes;
    const GallowsShape parts[] = {
        line(45, 40, 45, 65), // body
        line(45, 55, 30, 50), // left arm
        line(45, 55, 60, 50), // right arm
        line(45, 65, 30, 80), // left leg
        line(45, 65, 60, 80), // right leg
    };
    // Three misses add parts[1] and parts[0], the left arm and body, before the head.
    for (int part = misses; part >= 2; --part)
        shapes.push_back(parts[part - 2]);
    // The head spans 20 to 40 on the grid, joining rope and body.
    const int r = m / 10;
    shapes.push_back(GallowsShape{true, x(45) - r, y(30) - r, 2 * r, 2 * r});
    return shapes;
}
