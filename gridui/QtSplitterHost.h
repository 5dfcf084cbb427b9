#pragma once

#include "gridui/SplitterHost.h"

#include <QObject>

class QRubberBand;
class QWidget;
class cSplitter;

// The splitter on widgets: the container and its two panels, and the bar widget whose mouse
// events and the container's resizes it forwards. Without full drag the bar is a rubber band.
class QtSplitterHost : public QObject, public SplitterHost {
    Q_OBJECT
public:
    QtSplitterHost(cSplitter& splitter, QWidget* container, QWidget* panel1, QWidget* panel2, QWidget* bar);
    ~QtSplitterHost() override;

    QSize ContainerSize() const override;
    QRect ContainerScreenRect() const override;
    QPoint CursorPos() const override;
    void MovePanel(int panel, const QRect& place) override;
    void SetBarCursor(int32_t orientation) override;
    void ShowDragBar(const QRect& screenRect) override;
    void HideDragBar() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cSplitter& splitter_;
    QWidget* container_;
    QWidget* panels_[2];
    QWidget* bar_;
    QRubberBand* band_ = nullptr;
};
