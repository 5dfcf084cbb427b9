#include "setup/QtBoxLeave.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

bool leavesTheWindow(QEvent* event)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

class LeaveCheck : public QObject {
public:
    LeaveCheck(QLineEdit* box, std::function<void()> check) : QObject(box), check_(std::move(check))
    {
        connect(box, &QLineEdit::textEdited, this, [this] { typed_ = true; });
        connect(box, &QLineEdit::returnPressed, this, [this] { run(); });
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && !leavesTheWindow(event))
            run();
        return false;
    }

private:
    void run()
    {
        if (!typed_)
            return;
        typed_ = false;
        check_();
    }

    std::function<void()> check_;
    bool typed_ = false;
};

class EveryLeave : public QObject {
public:
    EveryLeave(QWidget* control, std::function<void()> leave) : QObject(control), leave_(std::move(leave))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && !leavesTheWindow(event))
            leave_();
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
    new LeaveCheck(box, std::move(check));
}
