#pragma once

// The field colour of a letter box, by the first state that holds.
enum class BoxFill
{
    Selected, // "WHITE"
    Right,    // green, RGB (0, 187, 0)
    Wrong,    // "RED"
    Free,     // not linked: "WHEAT"
    Linked,   // "CORAL"
};

BoxFill ChooseBoxFill(bool selected, bool right, bool wrong, bool linked);
