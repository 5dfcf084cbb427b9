#pragma once

#include "shell/TipOfTheDay.h"

#include <QDialog>

class QCheckBox;
class QLabel;

// The tip-of-the-day dialog: one tip, Next, Close and "Show tips at startup".
class frmTipOfTheDay : public QDialog {
    Q_OBJECT
public:
    frmTipOfTheDay(const QString& programFolder, bool showAtStartup, QWidget* owner);

    bool showAtStartup() const;
    QLabel* tipLabel() const { return tip_; }

private:
    TipOfTheDay tips_;
    QLabel* tip_;
    QCheckBox* startup_;
};
