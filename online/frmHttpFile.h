#pragma once

#include "common/DetachedProcessStarter.h"
#include "online/HttpFilePresenter.h"
#include "online/HttpFileWindow.h"
#include "platform/net/HttpFileTransfer.h"
#include "shell/WebUpdateWindow.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The web update window: account and proxy boxes, status text, progress, "Check for update" and
// Cancel, over the one file transfer it owns.
class frmHttpFile : public QDialog, public WebUpdateWindow, private HttpFileWindow {
    Q_OBJECT
public:
    frmHttpFile(QString dataFolder, QString programFolder, QWidget* owner = nullptr);

    // Shows the window in update mode, modally over its owner; returns when it closes.
    void start() override;
    // Team-upload mode: a silent window uploads at once and stays hidden, else it shows modally.
    void StartUploadMode();
    HttpFilePresenter& presenter() { return presenter_; }

    // The program's window for the data folder, wired to the main window and the running
    // program's reload.
    static frmHttpFile* CreateForProgram(QWidget* owner);
    // Registers the window's factory with the shell (the first download) and the Web Update and
    // Upload My Team commands.
    static void Register();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowState() override;
    void CloseWindow() override;
    void HideWindow() override;
    void place();
    // The control's design font, made smaller where this platform's fonts would cut its text.
    static void fitText(QWidget* control, const QString& text, double designPoints, int flags);
    QLineEdit* box(const QString& name, QWidget* parent, const QRect& twips, QString HttpFilePresenter::Boxes::*field);
    QLabel* label(const QString& name, const QString& text, QWidget* parent, const QRect& twips, bool right = false);

    HttpFileTransfer transfer_;
    DetachedProcessStarter processes_;
    HttpFilePresenter presenter_;
    QGroupBox* account_;
    QGroupBox* frameProxy_;
    QLabel* lblProgress_;
    QProgressBar* ProgressBar1_;
    QCheckBox* chkUseProxy_;
    QPushButton* cmdReadURL_;
    QPushButton* cmdUploadMyTeam_;
    QPushButton* cmdCancel_;
    std::vector<QWidget*> proxyControls_;
    int uploadExtraWidth_ = 0;  // pixels the upload caption needs beyond the design's button
};
