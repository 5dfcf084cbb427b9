/*
 * Measures a draft pick with the valuation refresh after it, beside a full recalculation, on a
 * copy of a league. The hidden roster board comes from a factory that makes a TimedBoard, whose
 * save times are taken off the pick times and reported apart. Picks are not undone, so each one
 * works on a fuller board than the one before. The player tables are read before the board is
 * created, and the factory is cleared again at the end.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "bench/support/PickCandidates.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "draft/DraftPicks.h"
#include "draft/HeadlessRosterBoard.h"
#include "draft/RosterBoardWindow.h"
#include "league/DraftRoster.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The headless board with its saves timed, so that the pick is measured without them.
class TimedBoard : public HeadlessRosterBoard {
public:
    void SaveTeams() override
    {
        QElapsedTimer clock;
        clock.start();
        HeadlessRosterBoard::SaveTeams();
        saveNs += clock.nsecsElapsed();
        ++saves;
    }
    // Static, because the factory creates the board and main reads the totals without holding a
    // TimedBoard.
    static inline qint64 saveNs = 0;
    static inline int saves = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    const int runs = args.runs;
    try {
        // A copy of the league and of its board file, so that the picks change neither.
        BenchLeague league(args);
        // The board file is looked for beside the source league, under the league's name, and
        // copied to where DraftModule expects the roster file. Without such a file nothing is
        // copied.
        const QString name = DraftModule::LeagueNameFromDbName(league.FileName());
        const QString board = QFileInfo(league.Source()).dir().filePath(name + QStringLiteral("-FBdr.fg"));
        if (QFile::exists(board))
            QFile::copy(board, DraftModule::GetRosterFileName(name));
        AppDefaults().setLeagueName(name);
        BenchLeague::ReadPlayerTables();

        SetAppEventRaiser(nullptr);  // picks announce nothing
        RosterBoard::SetFactory([] { return std::make_unique<TimedBoard>(); });
        RosterBoardWindow& window = RosterBoard::CreateHidden();
        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc(InflationModule::SumDraftedAmounts(&window.fg()));
        window.SaveTeams();
        // Drops the save just made, so that the average counts the saves of the picks alone.
        TimedBoard::saveNs = 0;
        TimedBoard::saves = 0;

        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < runs; ++i)
            recalculation.Recalc(InflationModule::SumDraftedAmounts(&window.fg()));
        const double recalcMs = double(clock.nsecsElapsed()) / 1e6 / runs;

        const std::vector<PickCandidate> pool = PickCandidates();
        size_t next = 0;
        int picks = 0;
        qint64 pickNs = 0;
        while (picks < runs && next < pool.size()) {
            const PickCandidate& c = pool[next++];
            OpenSlot open = FindOpenSlot(c);
            // No team ends the whole loop, while a missing row below passes over this candidate
            // only and tries the next.
            if (open.team < 1)
                break;
            if (open.row < 0)
                continue;
            const qint64 savesBefore = TimedBoard::saveNs;
            clock.restart();
            DraftModule::DraftPlayer(nullptr, open.row, open.team, open.slot, c.playerId, -1, -1, false, QString());
            recalculation.CalcVamRoster(c.type, false, InflationModule::SumDraftedAmounts(&window.fg()));
            // Takes off just the saving done during this pick: if the clock shows 5 ms and saveNs
            // grew by 2 ms, the pick counts as 3 ms.
            pickNs += clock.nsecsElapsed() - (TimedBoard::saveNs - savesBefore);
            ++picks;
        }
        const double pickMs = picks ? double(pickNs) / 1e6 / picks : 0;
        const double saveMs = TimedBoard::saves ? double(TimedBoard::saveNs) / 1e6 / TimedBoard::saves : 0;
        PrintMeasure("picks", picks, "picks");
        PrintMeasure("full_recalculation", recalcMs, "ms");
        PrintMeasure("pick_with_refresh", pickMs, "ms");
        PrintMeasure("board_save", saveMs, "ms");
        PrintMeasure("pick_to_recalculation_ratio", recalcMs > 0 ? pickMs / recalcMs : 0, "x");
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
        SetAppEventRaiser(nullptr);
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
