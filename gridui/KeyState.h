#pragma once

#include <cstdint>

// Whether a key is down at the moment of the call, by its virtual-key code (0x71 is F2). The
// application installs the Qt form; until then no key is down.
class KeyState {
public:
    virtual ~KeyState() = default;

    virtual bool IsKeyDown(int32_t virtualKey) const = 0;
};

KeyState& Keys();
// Installs a key state (not owned); nullptr restores the default.
void SetKeyState(KeyState* keys);
