#pragma once

#include "shell/FormPlacement.h"

class QWidget;

// The place of a window of the tabbed workspace as the settings keep it: the workspace's sub-window
// when the window has one (what the user moves and sizes), else the window itself.
class QtWorkspacePlacement : public PlacedWindow {
public:
    QtWorkspacePlacement(QWidget* window, QString name) : window_(window), name_(std::move(name)) {}

    QString PlacementName() const override { return name_; }
    QRect NormalGeometry() const override;
    int WindowState() const override;
    void SetNormalGeometry(const QRect& geometry) override;
    void ShowMaximized() override;
    double LogicalDpi() const override;
    bool IsOnScreen(const QRect& geometry) const override;

private:
    QWidget* window_;
    QString name_;
};
