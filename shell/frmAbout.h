#pragma once

#include "shell/AboutPresenter.h"

#include <QDialog>

class QLabel;

// The About box: the edition's picture on the left, the edition, version and database lines on
// the right, and OK (Enter or Esc closes). Fixed size, read afresh on every opening.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    const AboutTexts& texts() const { return texts_; }
    QLabel* label(const QString& name) const;

private:
    AboutTexts texts_;
};
