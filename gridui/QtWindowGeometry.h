#pragma once

#include "gridui/WindowGeometry.h"

class QWidget;

// A window for the placement helpers, in pixels of its parent (a workspace child's sub-window).
// A fixed-size window counts as fixed single.
class QtWindowGeometry : public WindowGeometry {
public:
    explicit QtWindowGeometry(QWidget* window) : window_(window) {}

    QString Caption() const override;
    int16_t WindowState() const override;
    void SetWindowState(int16_t state) override;
    int16_t BorderStyle() const override;
    int32_t Left() const override;
    int32_t Top() const override;
    int32_t Width() const override;
    int32_t Height() const override;
    void Move(int32_t left, int32_t top, int32_t width, int32_t height) override;

private:
    QWidget* window_;
};

namespace GuiHelper {

// KeepFormInMainWindow for a window placed in a container (the main window's workspace): the
// container's size is the inner area.
void KeepFormInMainWindow(QWidget* window);

}  // namespace GuiHelper
