#include "learn/WordProgress.h"

WordProgress::WordProgress(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id)
{
}

void WordProgress::UpdateStats()
{
}
