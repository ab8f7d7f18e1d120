#include "learn/WordSpell.h"

WordSpell::WordSpell(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id)
{
}

void WordSpell::Start()
{
}
