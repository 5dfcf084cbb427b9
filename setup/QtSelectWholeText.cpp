/*
 * Selects a line edit's whole text on focus and optionally on click, through an event filter that
 * the box owns.
 */
#include "setup/QtSelectWholeText.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class WholeText : public QObject {
public:
    WholeText(QLineEdit* box, bool onClick) : QObject(box), box_(box), onClick_(onClick) { box->installEventFilter(this); }

    // A release that ends a drag finds text selected and leaves that selection alone. The box is
    // the timer's context, so a pending selection is dropped if the box is destroyed first.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // After the event: a press that gives the focus places the cursor first.
        if (event->type() == QEvent::FocusIn ||
            (onClick_ && event->type() == QEvent::MouseButtonRelease && !box_->hasSelectedText()))
            QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
        return false;
    }

private:
    QLineEdit* box_;
    bool onClick_;
};

}  // namespace

void SelectWholeText(QLineEdit* box, bool onClick)
{
    new WholeText(box, onClick);
}
