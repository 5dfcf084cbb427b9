#pragma once

#include <cstdint>

// The projections window as the column chooser sees it.
class ChooserProjections {
public:
    virtual ~ChooserProjections() = default;

    // Shows or hides the list's grid columns by their VisibleInView.
    virtual void RedrawViews(int16_t list) = 0;
};
