#pragma once

class QLineEdit;

// A number box whose whole text is selected when it gets the focus and, with onClick, also after a
// plain click in it, so that typing replaces the number.
void SelectWholeText(QLineEdit* box, bool onClick);
