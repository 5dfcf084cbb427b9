#pragma once

class QWidget;

// Widens a dialog so that the window manager's title bar has room for the whole caption beside
// its buttons: the edition caption of the league dialogs is longer than their contents are wide.
void FitTitle(QWidget& dialog);
