#pragma once

#include "common/MemorySettingsStore.h"
#include "common/ProgressPresenter.h"
#include "common/PumpPace.h"
#include "common/SettingsStore.h"
#include "draft/DemoDraftLeague.h"
#include "draft/RosterBoardWindow.h"
#include "mockdraft/MockDraftRun.h"
#include "platform/database/Recordset.h"
#include "shell/AppEventBroadcast.h"
#include "shell/AppEventListener.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QStringList>

#include <functional>

// Counts the "PlayerDrafted" events the broadcast delivers.
class DraftedCounter : public AppEventListener {
public:
    void PlayerDraftedEvent(AppEventClass& record) override
    {
        ++drafted;
        costs.push_back(record.draftCost);
    }
    int drafted = 0;
    std::vector<double> costs;
};

// A progress window whose Pause is pressed after a number of progress steps (never with -1).
class ScriptedProgress : public ProgressPresenter {
public:
    ScriptedProgress() { SetProgressService(this); }
    ~ScriptedProgress() override { SetProgressService(nullptr); }
    void Value(double fraction) override
    {
        ProgressPresenter::Value(fraction);
        fractions.push_back(fraction);
        if (pauseAfter >= 0 && int(fractions.size()) == pauseAfter)
            CancelPressed();
    }
    int pauseAfter = -1;
    std::vector<double> fractions;
};

// The pace the windows paint at, for as long as it lives.
class PaceOf {
public:
    explicit PaceOf(qint64 milliseconds) : before_(PumpPace::Pace()) { PumpPace::SetPace(milliseconds); }
    ~PaceOf() { PumpPace::SetPace(before_); }
    PaceOf(const PaceOf&) = delete;
    PaceOf& operator=(const PaceOf&) = delete;

private:
    qint64 before_;
};

// A run's window that never stops the run; opponents draft by ADP.
class RunningWindow : public MockDraftRunWindow {
public:
    bool MockRunning() const override { return true; }
    ChooserOptions Options() const override { return {QStringLiteral("VAM"), true, true}; }
    StrategyBoxes& Boxes() override { return boxes; }
    QString OpponentsFactor() const override { return QStringLiteral("ADP"); }
    bool AskMe() const override { return false; }
    void ShowRoundAndPick() override {}
    void UserDeclined() override {}

    StrategyBoxes boxes{QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("35")};
};

// A shipped demo league, valued, with its hidden board, the application events delivered to the open
// windows, fresh settings and a scripted progress window. The league's database may be changed
// first (shape), before the league is read again and its board made.
class MockDraftLeague {
public:
    explicit MockDraftLeague(const char* sport = "FB", const std::function<void(db::Database&)>& shape = {})
        : league(sport)
    {
        SetSettingsStore(&settings);
        if (!league.present())
            return;
        if (shape) {
            shape(league.db());
            gRosterListCount = -1;
            League().reload();
        }
        RosterBoardWindow& board = RosterBoard::CreateHidden();
        board.SaveTeams();
        // The shipped tables hold projections only: the values come from a recalculation.
        recalculation.Recalc(InflationModule::SumDraftedAmounts(&board.fg()));
        SetAppEventRaiser(&broadcast);
    }
    ~MockDraftLeague()
    {
        SetAppEventRaiser(&league.events);
        SetSettingsStore(nullptr);
    }
    MockDraftLeague(const MockDraftLeague&) = delete;
    MockDraftLeague& operator=(const MockDraftLeague&) = delete;

    bool present() const { return league.present(); }

    // The rosters table, one text per pick in draft order.
    QStringList rosters()
    {
        QStringList rows;
        db::Recordset rs = league.db().OpenRecordset(
            QStringLiteral("select draftOrder, teamId, playerId, position, cost from ") + Edition::SportCode() +
            QStringLiteral("Rosters order by draftOrder"));
        for (; !rs.Eof(); rs.MoveNext())
            rows << QStringList{rt::CStr(rs[0]), rt::CStr(rs[1]), rt::CStr(rs[2]), rt::CStr(rs[3]), rt::CStr(rs[4])}.join(u'|');
        return rows;
    }

    // Picks whose team is not the draft order's team of that pick.
    int32_t picksOutOfTurn()
    {
        return league.count(QStringLiteral("select count(*) from ") + Edition::SportCode() +
                            QStringLiteral("Rosters r join DraftOrder d on d.draftOrder = r.draftOrder where "
                                           "d.fantasyTeamId <> r.teamId"));
    }

    MemorySettingsStore settings;
    DemoDraftLeague league;
    AppEventBroadcast broadcast;
    ScriptedProgress progress;
    // Its grids are bound to the player tables for as long as the league is open.
    FullRecalculation recalculation{league.events, QStringLiteral(TOLVERN_BIN_DIR)};
};
