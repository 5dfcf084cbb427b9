/*
 * Runs callbacks when a control loses the focus, using an event filter owned by the control.
 * CheckOnLeave builds on OnEveryLeave and adds a flag that tells whether the user has typed since
 * the last check.
 */
#include "setup/QtBoxLeave.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <memory>

namespace {

class EveryLeave : public QObject {
public:
    EveryLeave(QWidget* control, std::function<void()> leave) : QObject(control), leave_(std::move(leave))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leave_();
        // The event is passed on so that the control still does its own focus-out work.
        return false;
    }

private:
    std::function<void()> leave_;
};

}  // namespace

void OnEveryLeave(QWidget* control, std::function<void()> leave)
{
    new EveryLeave(control, std::move(leave));
}

void CheckOnLeave(QLineEdit* box, std::function<void()> check)
{
    // Shared because run is copied into both the Enter connection and the leave filter; Enter
    // followed by a move of the focus then checks once. It is cleared before the check, so a focus
    // change the check causes does not start it again. textEdited is not sent for text set by
    // code.
    auto typed = std::make_shared<bool>(false);
    auto run = [typed, check = std::move(check)] {
        if (!*typed)
            return;
        *typed = false;
        check();
    };
    QObject::connect(box, &QLineEdit::textEdited, box, [typed] { *typed = true; });
    QObject::connect(box, &QLineEdit::returnPressed, box, run);
    OnEveryLeave(box, run);
}
