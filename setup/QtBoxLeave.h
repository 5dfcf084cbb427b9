#pragma once

#include <functional>

class QLineEdit;
class QWidget;

// Runs the check of a text box when the user leaves it after typing: by Enter, or by moving the
// focus elsewhere in its window. The focus a message box or a popup takes is no leave: a message
// shown while typing would else stack the check's own message over it, and the focus comes back
// to the box when the message closes.
void CheckOnLeave(QLineEdit* box, std::function<void()> check);
// Runs leave every time the control loses the focus to another one of its window, changed or not;
// the focus a message box or a popup (a list's own drop-down) takes is no leave.
void OnEveryLeave(QWidget* control, std::function<void()> leave);
