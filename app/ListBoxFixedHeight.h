#pragma once

class wxListBox;

// Gives every row of a list box one height, so that the toolkit measures only
// the rows on screen: a GTK list box otherwise measures and shapes every row
// after each refill and again while idle, seconds for a hundred thousand rows.
// For lists of single-line rows in one font, with one column and no
// horizontal scrolling; on other lists and other toolkits it does nothing.
void SetListBoxFixedHeight(wxListBox* list);
