#pragma once

class wxWindow;

// Moves the keyboard focus to window once the events under way are handled,
// if it is on the screen then. A game starts while its notebook page is about
// to be shown; focusing a window of a page not yet current makes the notebook
// select that page again, inside the switch, and start the game twice.
void FocusWhenShown(wxWindow* window);
