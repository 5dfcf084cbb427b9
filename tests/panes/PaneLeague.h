#pragma once

#include "draft/CurrentPick.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftPicks.h"
#include "draft/HeadlessRosterBoard.h"
#include "draft/RosterBoardWindow.h"
#include "draft/SlotFinder.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <memory>

// The demo league of an edition with its values recalculated and a headless roster board, as the
// panes find them in the running program; picks go through the draft engine.
class PaneLeague {
public:
    explicit PaneLeague(const char* sport = "FB") : league(sport)
    {
        if (!league.present())
            return;
        RosterBoard::SetFactory([] { return std::make_unique<HeadlessRosterBoard>(); });
        RosterBoardWindow& board = RosterBoard::CreateHidden();
        recalculation = std::make_unique<FullRecalculation>(league.events, QStringLiteral(TOLVERN_BIN_DIR));
        recalculation->Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
    }
    ~PaneLeague()
    {
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
    }

    bool present() const { return league.present(); }

    // Drafts the player to the team on the clock, for the cost given (-1: the engine's own);
    // false when he finds no open slot.
    bool Draft(int32_t playerId, const QString& position, double cost = -1)
    {
        const int16_t team = DraftModule::GetCurrentTeamNumber();
        QString slot;
        int32_t lastOpen = 0;
        bool usedFlex = false;
        const int16_t row = DraftModule::FindOpenRosterRow(playerId, team, position, slot, false, lastOpen, usedFlex);
        return row >= 0 && DraftModule::DraftPlayer(nullptr, row, team, slot, playerId, -1, cost, false, QString());
    }

    DemoDraftLeague league;
    std::unique_ptr<FullRecalculation> recalculation;
};
