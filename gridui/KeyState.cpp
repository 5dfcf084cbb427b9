/*
 * Keeps the shared key state behind a pointer that is never null, because clearing it restores the
 * default.
 */
#include "gridui/KeyState.h"

namespace {

struct NoKeysDown : KeyState {
    bool IsKeyDown(int32_t) const override { return false; }
};

NoKeysDown noKeysDown;
KeyState* installed = &noKeysDown;

}  // namespace

KeyState& Keys()
{
    return *installed;
}

void SetKeyState(KeyState* keys)
{
    installed = keys ? keys : &noKeysDown;
}
