#pragma once

#include "online/RTSportsPresenter.h"
#include "platform/net/HttpFileTransfer.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// "RTSports Upload": the login, league and results pages on top of one another, over
// RTSportsPresenter and the two transfers it owns (the RTSports API and the maker's site).
class frmRTSports : public QDialog, private RTSportsView {
    Q_OBJECT
public:
    frmRTSports(const QString& dataFolder, const QString& programFolder, QWidget* owner = nullptr);

    RTSportsPresenter& presenter() { return presenter_; }
    // Registers the RTSports command.
    static void Register();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowState() override;
    void SetBusyPointer(bool busy) override;
    void place();

    HttpFileTransfer api_;
    HttpFileTransfer site_;
    RTSportsPresenter presenter_;
    QStackedWidget* pages_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QLabel* lblStatus_;
    QListWidget* lstLeagues_;
    QListWidget* lstTeams_;
    QPushButton* cmdUpload_;
    QLabel* lblLeagueSel_;
    QPlainTextEdit* txtResults_;
    QLabel* lblResults_;
    QPushButton* cmdQuit_;
    bool busy_ = false;
};
