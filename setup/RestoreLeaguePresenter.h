#pragma once

#include "setup/LeagueFiles.h"

#include <QString>

#include <vector>

// The logic of "Restore League": the leagues of a backup folder listed, the ticked ones copied
// over the leagues folder after a season check, then the program restarted.
class RestoreLeaguePresenter {
public:
    struct Row {
        bool import = true;
        QString league;
        QString backupDatabase;
        QString database;
        QString backupBoard;
        QString board;
    };

    explicit RestoreLeaguePresenter(LeagueFileServices services = {}) : services_(std::move(services)) {}

    // The backup folder chosen in the main window's folder chooser, listed; false, with the
    // message, when none was chosen.
    bool ChooseFolder();
    void setFolder(const QString& folder);
    std::vector<Row>& Rows() { return rows_; }
    // Restore: true when the dialog is to be unloaded.
    bool cmdRestore_Click();

private:
    // The first ticked backup that is not of this season or cannot be read, with its message.
    bool SeasonCheck(const std::vector<const Row*>& ticked);

    LeagueFileServices services_;
    QString folder_;
    std::vector<Row> rows_;
};
