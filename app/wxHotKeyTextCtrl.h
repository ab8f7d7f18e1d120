#pragma once

// The toolkit's code of a function key F1 to F12 as the virtual-key code that
// hot-key registration expects (0x70 to 0x7B); any other value unchanged.
int KeyCodeToVirtualKey(int code);
