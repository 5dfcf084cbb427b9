#include "setup/QtBoxLeave.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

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
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                run();
        }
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

}  // namespace

void CheckOnLeave(QLineEdit* box, std::function<void()> check)
{
    new LeaveCheck(box, std::move(check));
}
