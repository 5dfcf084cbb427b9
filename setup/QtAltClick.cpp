/*
 * Adds an Alt+left-click action to a widget through an event filter. The filter object is a child
 * of the widget, so Qt deletes it with the widget and the caller keeps nothing.
 */
#include "setup/QtAltClick.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class AltClick : public QObject {
public:
    AltClick(QWidget* widget, std::function<void()> clicked) : QObject(widget), clicked_(std::move(clicked))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::AltModifier))
            return false;
        // The action runs on the press alone. The matching release and a double click are
        // swallowed too, so the widget does not react to them and the action does not run twice
        // for one click.
        if (type == QEvent::MouseButtonPress)
            clicked_();
        return true;
    }

private:
    std::function<void()> clicked_;
};

}  // namespace

void AltClickOn(QWidget* widget, std::function<void()> clicked)
{
    new AltClick(widget, std::move(clicked));
}
