#pragma once

#include "setup/StartupChooseLeaguePresenter.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// "Multiple League Startup": the league chooser start-up shows when leagues besides the default
// one exist. Its close box ends the program.
class frmStartupChooseLeague : public QDialog {
    Q_OBJECT
public:
    explicit frmStartupChooseLeague(QWidget* parent = nullptr);

    void LoadDir();
    // Shows the chooser modally; false when the program must end.
    bool Choose();

    StartupChooseLeaguePresenter& presenter() { return presenter_; }

private:
    void refresh();
    void select();

    StartupChooseLeaguePresenter presenter_;
    QListWidget* lstChooseLeague_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    bool ended_ = true;
};
