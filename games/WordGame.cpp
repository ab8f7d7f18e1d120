#include "games/WordGame.h"

WordGame::WordGame(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size)
{
}

void WordGame::Start()
{
}
