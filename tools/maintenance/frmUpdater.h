#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class UpdaterPresenter;

// The updater's one window: "Updating to version ... " while the timer waits three seconds, then
// the installation runs and the program ends.
class frmUpdater : public QWidget {
    Q_OBJECT
public:
    explicit frmUpdater(UpdaterPresenter& presenter, QWidget* parent = nullptr);

signals:
    void finished();

private:
    UpdaterPresenter& presenter_;
    QLabel* lblUpdating_;
    QLabel* lblStatus_;
    QTimer* Timer1_;
};
