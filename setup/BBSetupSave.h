#pragma once

#include "platform/database/Database.h"

#include <cstdint>
#include <functional>

class BBSetupPresenter;

// The baseball league setup's save: the check that the Max boxes cover every starter and
// reserve, the write of every page in one transaction with the draft reset and recalculation it
// calls for, and the questions when the window closes.
class BBSetupSave {
public:
    explicit BBSetupSave(BBSetupPresenter& setup) : setup_(setup) {}

    // SaveLeagueSettings sets cancel to 1 when it refuses, the user declines or a statement
    // fails; Save tells whether it saved.
    void SaveLeagueSettings(int16_t& cancel);
    bool Save();
    bool SaveFromScreen();
    bool cmdOk_Click();
    bool QueryUnload();
    void CheckPositionMaximums(int16_t& cancel);

private:
    std::function<void()> UndoFailedWrite();
    void WriteLeague(db::Database& db);
    void SaveLeagueParameters(db::Database& db);

    BBSetupPresenter& setup_;
};
