#pragma once

#include "platform/DisplayConnection.h"

// Where no X server answers: no key can be grabbed and the screen cannot be
// read; the screen's size is the toolkit's.
class NullConnection : public DisplayConnection
{
public:
    wxSize ScreenSize() const override;
    bool Capture(const wxRect& area, wxImage& image) override;
    bool GrabFunctionKey(int index, int modifiers) override;
    void UngrabKey() override {}
    int Descriptor() const override { return -1; }
    int TakeKeyPresses() override { return 0; }
};
