#pragma once

#include "gridui/KeyState.h"

#include <QObject>
#include <QSet>

// The key state of the whole application: an event filter on the application notes the function
// keys as they go down and up; Shift, Ctrl and Alt come from the keyboard modifiers. Installs
// itself as the key state for its lifetime.
class QtKeyState : public QObject, public KeyState {
    Q_OBJECT
public:
    QtKeyState();
    ~QtKeyState() override;

    bool IsKeyDown(int32_t virtualKey) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> down_;
};
