#pragma once

namespace grid {

// The state a drag-over reports: the pointer entered the grid, left it, or moved over it.
constexpr int dragEnter = 0;
constexpr int dragLeave = 1;
constexpr int dragOver = 2;

// The events a grid raises to the windows that handle them. Every handler defaults to nothing;
// cancel, order and effect arguments are written by the handler. Pointer positions are in twips,
// button and shift as mouse events pass them (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
class GridListener {
public:
    virtual ~GridListener() = default;

    virtual void BeforeEdit(int /*row*/, int /*col*/, bool& /*cancel*/) {}
    virtual void ValidateEdit(int /*row*/, int /*col*/, bool& /*cancel*/) {}
    virtual void AfterEdit(int /*row*/, int /*col*/) {}

    // Raised only around a user's click on a column title; order 1 ascending, 2 descending, and a
    // handler that sets it to 0 stops the grid's own sort.
    virtual void BeforeSort(int /*col*/, int& /*order*/) {}
    virtual void AfterSort(int /*col*/, int /*order*/) {}

    virtual void AfterRowColChange(int /*oldRow*/, int /*oldCol*/, int /*newRow*/, int /*newCol*/) {}
    virtual void AfterScroll(int /*oldTopRow*/, int /*oldLeftCol*/, int /*newTopRow*/, int /*newLeftCol*/) {}
    virtual void AfterUserResize(int /*row*/, int /*col*/) {}
    virtual void AfterMoveRow(int /*row*/, int /*position*/) {}

    virtual void BeforeMouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/, bool& /*cancel*/) {}
    virtual void MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Click() {}
    virtual void DblClick() {}
    virtual void GotFocus() {}
    virtual void LostFocus() {}

    // Drag effects: 0 none, 1 copy, 2 move. No data travels in a drag; the handlers know what is
    // being dragged.
    virtual void OLEStartDrag(int& /*allowedEffects*/) {}
    virtual void OLEDragOver(int& /*effect*/, int /*button*/, int /*shift*/, double /*x*/, double /*y*/, int /*state*/) {}
    virtual void OLEDragDrop(int& /*effect*/, int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void OLECompleteDrag(int& /*effect*/) {}
};

}  // namespace grid
