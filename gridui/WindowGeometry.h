#pragma once

#include <QString>

#include <cstdint>

// A window as the placement helpers see it: caption, state (0 normal, 1 minimised, 2 maximised),
// border style (1 fixed single) and place in its container's units. Setters may fail (a
// maximised window cannot be moved); the helpers pass such failures over.
class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;

    virtual QString Caption() const = 0;
    virtual int16_t WindowState() const = 0;
    virtual void SetWindowState(int16_t state) = 0;
    virtual int16_t BorderStyle() const = 0;
    virtual int32_t Left() const = 0;
    virtual int32_t Top() const = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual void Move(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
};
