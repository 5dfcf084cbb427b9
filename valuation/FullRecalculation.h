#pragma once

#include "platform/grid/GridModel.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class AppEventRaiser;

namespace InflationModule {
struct DraftedAmounts;
}

// The full recalculation of the running edition without windows: ADP input, every row's points,
// the edition's valuation pipeline, the stat period's stamp and "RecalcCompleted". A table without
// a grid gets one of this object's own, bound to it; the object must outlive the tables it bound.
class FullRecalculation {
public:
    // The baseball edition loads its roto lookup tables, "batters.fg" and "pitchers.fg", from
    // lookupFolder (the program folder when empty); a table that fails to load is reported and
    // stays empty, so that its lookups report their missing columns.
    explicit FullRecalculation(AppEventRaiser& events, const QString& lookupFolder = {});

    // The drafted amounts come from the roster board; none while the board does not exist.
    void Recalc(const InflationModule::DraftedAmounts& drafted);
    // The same with the table valuation given: a window's own, which runs Calc and shows what it
    // computed.
    void RecalcWith(const std::function<void()>& calc);

    // The row pass alone: the ADP input column, then every row's points from its projections. The
    // table valuation, the stamp and the event are left out.
    void CalcAllRows();
    // The table valuation alone, after the row pass: every table of the edition valued (the extra
    // slots counted anew), the draft inflation and the ranks.
    void Calc(const InflationModule::DraftedAmounts& drafted);

    // The refresh after a pick or an undone pick of the player type: the full recalculation when
    // recalcMock (the recalculate-during-draft setting) is on; else the draft inflation, EAV$ and
    // INF$ of that type from the last allocation's factors, without the cap, and in baseball its
    // VAM. The other types keep their values until the next full recalculation.
    void CalcVamRoster(int16_t playerType, bool recalcMock, const InflationModule::DraftedAmounts& drafted);
    // The same with the full recalculation given: a window's own, which redraws its lists once
    // and shows the inflation it computed.
    void CalcVamRoster(int16_t playerType, bool recalcMock, const InflationModule::DraftedAmounts& drafted,
                       const std::function<void()>& fullRecalc);

private:
    grid::GridModel& gridOf(int16_t playerType);

    AppEventRaiser& events_;
    std::array<std::unique_ptr<grid::GridModel>, 7> grids_;
};
