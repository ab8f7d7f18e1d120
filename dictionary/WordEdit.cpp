#include "dictionary/WordEdit.h"

WordEdit::WordEdit(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id)
{
}

void WordEdit::Reload()
{
}
