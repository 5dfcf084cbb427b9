#pragma once

#include "shell/PaneWindow.h"

#include <QWidget>

class QLineEdit;

// The generic pane window, for a docking pane whose title names no window of its own: one empty
// text box filling the pane one unit inside its edges.
class frmPane : public QWidget, public PaneWindow {
    Q_OBJECT
public:
    explicit frmPane(QWidget* parent = nullptr);

private:
    QLineEdit* txtContent_ = nullptr;
};
