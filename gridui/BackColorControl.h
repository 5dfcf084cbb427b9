#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A control as the form colouring sees it: its back colour, when it has one, and the controls it
// holds, when it is a container. Colours are 0x00BBGGRR, or a system colour with the top bit set.
class BackColorControl {
public:
    virtual ~BackColorControl() = default;

    virtual std::optional<uint32_t> BackColor() const = 0;
    virtual void SetBackColor(uint32_t color) = 0;
    // The controls inside this one (not owned); empty for a plain control.
    virtual std::vector<BackColorControl*> Controls() = 0;
};
