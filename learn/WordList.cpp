#include "learn/WordList.h"

WordList::WordList(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id)
{
}

void WordList::Start(int mode)
{
}
