#pragma once

#include "common/ProgressPresenter.h"
#include "common/ProgressWindow.h"

#include <QWidget>

class QProgressBar;
class QPushButton;

// The progress window: a small tool window over the main window with a bar and Cancel, modal
// while it shows. The application installs its presenter as the progress service.
class frmProcessing : public QWidget, private ProgressWindow {
    Q_OBJECT
public:
    explicit frmProcessing(QWidget* owner = nullptr);

    ProgressPresenter& presenter() { return presenter_; }

signals:
    // Each start: the main window brings its commands up to date.
    void started();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Load() override;
    void ShowBar(int value) override;
    void ShowCaptions(const QString& caption, const QString& cancelCaption) override;
    void ShowCancelEnabled(bool enabled) override;
    void ShowWindow() override;
    void HideWindow() override;
    void Present() override;

    ProgressPresenter presenter_;
    QProgressBar* ProgressBar1_;
    QPushButton* cmdCancel_;
};
