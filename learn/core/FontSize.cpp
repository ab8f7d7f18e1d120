/*
 * Limits a font size to 4 to 100: 0 becomes 4.
 */
#include "learn/core/FontSize.h"

#include <algorithm>

int ClampFontSize(int size)
{
    return std::clamp(size, 4, 100);
}
