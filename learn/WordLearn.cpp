#include "learn/WordLearn.h"

WordLearn::WordLearn(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id)
{
}

void WordLearn::Start()
{
}

void WordLearn::StopAuto()
{
}

void WordLearn::UpdateFont()
{
}
