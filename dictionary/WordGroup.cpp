#include "dictionary/WordGroup.h"

WordGroup::WordGroup(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id)
{
}

void WordGroup::Reload()
{
}
