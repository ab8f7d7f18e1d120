#include "games/GameMatch.h"

GameMatch::GameMatch(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
}

void GameMatch::Start()
{
}
