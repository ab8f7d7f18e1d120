#include "games/GameAcrostics.h"

GameAcrostics::GameAcrostics(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
}

void GameAcrostics::Start()
{
}
