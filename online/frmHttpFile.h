#pragma once

#include "common/DetachedProcessStarter.h"
#include "online/HttpFilePresenter.h"
#include "online/HttpFileWindow.h"
#include "platform/net/HttpFileTransfer.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The web update window: account and proxy boxes, status text, progress, "Check for update" and
// Cancel, over the one file transfer it owns.
class frmHttpFile : public QDialog, private HttpFileWindow {
    Q_OBJECT
public:
    frmHttpFile(QString dataFolder, QString programFolder, QWidget* owner = nullptr);

    // Shows the window in update mode, modally over its owner; returns when it closes.
    void start();
    HttpFilePresenter& presenter() { return presenter_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowState() override;
    void CloseWindow() override;
    QLineEdit* box(const QString& name, QWidget* parent, const QRect& twips, QString HttpFilePresenter::Boxes::*field);
    QLabel* label(const QString& name, const QString& text, QWidget* parent, const QRect& twips, bool right = false);

    HttpFileTransfer transfer_;
    DetachedProcessStarter processes_;
    HttpFilePresenter presenter_;
    QGroupBox* frameProxy_;
    QLabel* lblProgress_;
    QProgressBar* ProgressBar1_;
    QCheckBox* chkUseProxy_;
    QPushButton* cmdReadURL_;
    QPushButton* cmdCancel_;
    std::vector<QWidget*> proxyControls_;
};
