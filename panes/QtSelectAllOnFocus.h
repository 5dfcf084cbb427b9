#pragma once

class QLineEdit;

// A text box that selects its whole text when it gets the focus holding some, as the search and
// filter boxes do.
void SelectAllOnFocus(QLineEdit* edit);
