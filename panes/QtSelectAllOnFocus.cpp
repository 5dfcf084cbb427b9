/*
 * Selects all text of a line edit when it gains focus, through an event filter that is the edit's
 * child and is deleted with it.
 */
#include "panes/QtSelectAllOnFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(watched);
            // After the click that gave the focus has placed the cursor.
            if (!edit->text().isEmpty())
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
        // False passes the event on, so the edit still handles its own focus change.
        return false;
    }
};

}  // namespace

void SelectAllOnFocus(QLineEdit* edit) { edit->installEventFilter(new SelectAllFilter(edit)); }
