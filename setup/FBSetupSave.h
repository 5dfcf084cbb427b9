#pragma once

#include "platform/database/Database.h"

#include <QString>

#include <cstdint>

class SetupPresenter;

// The football league setup's save: the checks before it (a running draft link, the budget split,
// the numbers of every page, the Max boxes), the write of every page in one transaction with the
// draft reset and recalculation it calls for, and the questions when the window closes.
class FBSetupSave {
public:
    explicit FBSetupSave(SetupPresenter& setup) : setup_(setup) {}

    // SaveWithChecks sets cancel to 1 when it refuses or the user declines.
    void SaveWithChecks(int16_t& cancel);
    // True when it saved.
    bool Save();
    bool SaveFromScreen();
    bool QueryUnload();
    bool cmdOk_Click();
    void CheckMaxCoverage(int16_t& cancel);

private:
    void SaveLeagueParameters(db::Database& db);
    void SaveScoring();
    void SaveAdvancedScoring();
    bool saveFromScreen(bool clearRosters);

    SetupPresenter& setup_;
};
