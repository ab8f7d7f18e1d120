#include "learn/WordCard.h"

WordCard::WordCard(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size)
{
}

void WordCard::Start()
{
}

void WordCard::UpdateFont()
{
}
