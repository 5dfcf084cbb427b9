#pragma once

#include "draft/DemoDraftLeague.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draftroom/PlayerPopupPresenter.h"
#include "draftroom/RosterBoardPresenter.h"
#include "players/PlayerModule.h"
#include "support/DispatchedAppEvents.h"

#include <functional>
#include <memory>

// The popup's window in tests: showing it runs the given action (nothing by default).
class ScriptedPopupView : public PlayerPopupView {
public:
    explicit ScriptedPopupView(std::function<void()> onShow = {}) : onShow_(std::move(onShow)) {}
    void ShowModal() override
    {
        if (onShow_)
            onShow_();
    }
    void HidePopup() override {}
    void ShowFields() override {}
    void SelectCostText() override {}
    void FocusCost() override {}
    void ShowMessage(const QString&) override {}

private:
    std::function<void()> onShow_;
};

// The draft room's board window installed in the engine while it lives, created hidden on first
// use; at its end the board and the cost popup go, and the popup setting is off.
class DraftRoomBoard {
public:
    DraftRoomBoard() { RosterBoard::SetFactory([] { return std::make_unique<RosterBoardPresenter>(); }); }
    ~DraftRoomBoard()
    {
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
        PlayerPopupPresenter::Unload();
        PlayerPopupPresenter::SetViewFactory({});
        gPopupCost = false;
    }
    DraftRoomBoard(const DraftRoomBoard&) = delete;
    DraftRoomBoard& operator=(const DraftRoomBoard&) = delete;

    RosterBoardPresenter& board() { return static_cast<RosterBoardPresenter&>(RosterBoard::CreateHidden()); }
};

// The demo league (12 teams, auction) with the draft room's board window installed in the
// engine, created hidden, and the events delivered.
class DraftRoomFixture {
public:
    explicit DraftRoomFixture(const char* sport = "FB") : league(sport) {}

    RosterBoardPresenter& board() { return installed.board(); }
    grid::GridModel& fg() { return board().fg(); }

    // The first player of the type's table, drafted by the engine into the team's row.
    int32_t draft(int16_t type, int32_t teamNumber, int32_t row, double cost = 10, int32_t record = 0)
    {
        const int32_t id = PlayerModule::PlayerTable(type).GetPlayerId(record);
        QString slot = fg().TextMatrix(row, 0);
        DraftModule::DraftPlayer(nullptr, row, teamNumber, slot, id, -1, cost, false, QString());
        return id;
    }

    static int col(int team, int field) { return DraftModule::GetRosterCol(team, field); }
    // The first board row whose label is the text.
    int row(const QString& label)
    {
        for (int r = DraftModule::kFirstSlotRow; r < fg().Rows(); ++r)
            if (fg().TextMatrix(r, 0) == label)
                return r;
        return -1;
    }

    // The league file as a read-only one: every write to it fails. league.openDatabases() gives
    // the writable file back.
    void leagueReadOnly()
    {
        gLeagueDb = db::Database::Open(QDir(league.folder()).filePath(QStringLiteral("customfdb.mdb")), false, true);
    }

    DemoDraftLeague league;
    DispatchedAppEvents events;
    // After the league: the board goes before the league closes.
    DraftRoomBoard installed;
};
