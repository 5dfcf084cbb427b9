#pragma once

#include <QString>

#include <cstdint>

class PlayerMenuPopup;

namespace grid {
class GridModel;
}

// What the projections presenter asks of its window beyond the grids and the state it keeps: the
// pointer, focus and z-order, printing and the column chooser. The Qt window
// implements it; headless the presenter uses the do-nothing default.
class ProjectionsView {
public:
    virtual ~ProjectionsView() = default;

    virtual void SetBusyPointer(bool /*busy*/) {}
    // Captions, visibility, pressed states, check boxes or the layout changed: show them again.
    virtual void ControlsChanged() {}
    virtual void FocusGrid(int16_t /*list*/) {}
    // The sort frame takes the focus, so that no list starts out focused.
    virtual void FocusSortFrame() {}
    // The located player's row shows selected across the list, as a click on it leaves it.
    virtual void ShowRowSelected(int16_t /*list*/, int /*row*/) {}
    virtual void BringToFront() {}
    virtual bool IsShown() const { return true; }
    // Prints the grid as it shows on the default printer, without a dialog, in the printer's
    // orientation, margins 100 twips left and right and 360 top and bottom.
    virtual void PrintGrid(grid::GridModel& /*grid*/, const QString& /*documentName*/) {}
    virtual void ShowColumnChooser(int16_t /*playerType*/, grid::GridModel& /*grid*/) {}
    virtual void HideColumnChooser() {}
    // The detail area's name line, pictures, games or chart changed.
    virtual void DetailsChanged() {}
    // The balloon of the list's grid; empty for none.
    virtual void SetGridTooltip(int16_t /*list*/, const QString& /*text*/) {}
    // Shows the player menu at the pointer; none headless.
    virtual PlayerMenuPopup* MenuPopup() { return nullptr; }
};
