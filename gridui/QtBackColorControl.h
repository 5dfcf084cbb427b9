#pragma once

#include "gridui/BackColorControl.h"

#include <memory>

class QWidget;

// A widget for the form colouring. A widget whose background the program never set reports the
// button-face system colour, so it takes the window's colour; its child widgets are its controls.
class QtBackColorControl : public BackColorControl {
public:
    explicit QtBackColorControl(QWidget* widget);
    ~QtBackColorControl() override;

    std::optional<uint32_t> BackColor() const override;
    void SetBackColor(uint32_t color) override;
    std::vector<BackColorControl*> Controls() override;

private:
    QWidget* widget_;
    std::vector<std::unique_ptr<QtBackColorControl>> children_;
};
