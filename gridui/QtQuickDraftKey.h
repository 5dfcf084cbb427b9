#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// F2, the Quick Draft key, in one window: the window sees the key before its controls, whichever of
// them has the focus and whatever it does with the key, and each press toggles Quick Draft once.
// Lives as long as the window (its parent).
class QtQuickDraftKey : public QObject {
public:
    explicit QtQuickDraftKey(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    // The press last acted on: a key event passes the application's filter once per receiver as it
    // goes up from the focused control to the window.
    const QKeyEvent* lastPress_ = nullptr;
    quint64 lastPressTime_ = 0;
};
