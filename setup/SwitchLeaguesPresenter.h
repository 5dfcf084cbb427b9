#pragma once

#include "setup/LeagueFiles.h"

#include <QString>
#include <QStringList>

// The logic of "Switch Leagues": the leagues listed, one deleted, or another one opened.
class SwitchLeaguesPresenter {
public:
    explicit SwitchLeaguesPresenter(LeagueFileServices services = {}) : services_(std::move(services)) {}

    void LoadDir();
    const QStringList& Leagues() const { return leagues_; }
    int Selected() const { return selected_; }
    bool DeleteEnabled() const { return deleteEnabled_; }
    void lstChooseLeague_Click(int index);
    void cmdDelete_Click();
    // Select: true when the dialog is to be hidden.
    bool cmdOk_Click();

private:
    LeagueFileServices services_;
    QStringList leagues_;
    int selected_ = -1;
    bool deleteEnabled_ = false;
};
