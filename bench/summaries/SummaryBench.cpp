/*
 * Compares the update of the draft summary with adding up the same category columns straight from
 * the roster board. The board is first filled with players by slot type and saved, because the
 * football branch reads it back from its file. Baseball and football then go the same way with
 * different presenters: load, time the updates, take the category names from the summary's header
 * row, and time the direct sums. The average times, their ratio and a checksum of the sums are
 * printed.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "common/AppDefaultsClass.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "platform/grid/GridModel.h"
#include "summaries/DraftSummaryPresenter.h"
#include "summaries/FBDraftSummaryPresenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

// Turns a slot label into the index of a player table. In baseball P, RP and UP give 1 and other
// labels 0. In football labels starting with Flex give 1, Reserve gives -1 because it has no fixed
// type, and Team D is looked up as D.
int16_t slotType(const QString& label, bool baseball)
{
    if (baseball)
        return label == QLatin1String("P") || label == QLatin1String("RP") || label == QLatin1String("UP") ? 1 : 0;
    if (label.startsWith(QLatin1String("Flex")))
        return 1;
    if (label == QLatin1String("Reserve"))
        return -1;
    return Converters::PlayerTypeFromPosition(label == QLatin1String("Team D") ? QStringLiteral("D") : label);
}

// Every slot of every team gets the next player of its type (reserves cycle through the
// offensive types), and the board is saved to its file.
int32_t fillBoard(bool baseball)
{
    grid::GridModel& board = RosterBoard::CreateHidden().fg();
    const int32_t teams = rt::CLng(League().val(QStringLiteral("NumberTeams")));
    // One counter per player type, shared by all teams, holds the next unused record, so no player
    // is placed twice.
    std::vector<int32_t> next(size_t(gPlayerTypeCount), 0);
    int32_t filled = 0, reserve = 0;
    for (int32_t team = 1; team <= teams; ++team)
        for (int32_t row = DraftModule::kFirstSlotRow; row < board.Rows(); ++row) {
            int16_t type = slotType(board.TextMatrix(row, 0), baseball);
            if (type < 0)
                type = int16_t(reserve++ % 5);
            const PlayerS& table = PlayerModule::PlayerTable(type);
            const int32_t record = next[size_t(type)]++;
            // When a type has no players left, the slot stays empty and is not counted, so the
            // result can be smaller than the number of slots.
            if (record >= table.rows())
                continue;
            const QString position = table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("POS")));
            DraftModule::FillRosterRow(type, position, row, team, record, 1, 1);
            ++filled;
        }
    RosterBoard::Window()->SaveTeams();
    DraftModule::FlushRosterFile();
    return filled;
}

// The totals of the summary's category columns straight from a board: each player's cell in his
// table, rates weighted by AB or IP.
double directSums(const grid::GridModel& board, const QStringList& categories, bool baseball)
{
    double all = 0;
    // Column 0 holds the slot labels, and the rest is divided into equal blocks of fields, one
    // block per team.
    const int32_t teams = (board.Cols() - 1) / DraftModule::kFieldsPerTeam;
    for (int32_t team = 1; team <= teams; ++team)
        for (const QString& category : categories) {
            double sum = 0, weights = 0;
            for (int32_t row = DraftModule::kFirstSlotRow; row < board.Rows(); ++row) {
                const auto record = rt::ParseNumber(board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldRow)));
                const auto type = rt::ParseNumber(board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldType)));
                // An empty slot has no number for its record or type and is passed over.
                if (!record || !type)
                    continue;
                const PlayerS& table = PlayerModule::PlayerTable(int32_t(*type));
                const int32_t col = table.ColIndex(category);
                // A category may be missing from a player's table, such as one kept only for the
                // other type; that player then adds nothing to it.
                if (col < 0)
                    continue;
                double value = table.NumberRawRow(int32_t(*record), col);
                if (baseball && DraftModule::IsRatioCategory(category)) {
                    // A rate cannot simply be added up, so it is multiplied by its weight here and
                    // divided by the total weight below. Rates of .300 over 500 AB and .250 over
                    // 300 AB give (150 + 75) / 800 = .28125.
                    const double weight = table.NumberRawRow(int32_t(*record), table.ColIndex(*type == 0 ? "AB" : "IP"));
                    value *= weight;
                    weights += weight;
                }
                sum += value;
            }
            // For plain categories the weights stay 0 and the sum is taken as it is. The same test
            // avoids a division by zero when no player has any AB or IP.
            all += weights > 0 ? sum / weights : sum;
        }
    return all;
}

QStringList categoryNames(const grid::GridModel& top, int first)
{
    QStringList names;
    for (int col = first; col < top.Cols(); ++col)
        names << top.TextMatrix(0, col);
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    const int runs = args.runs;
    const bool baseball = args.baseball;
    try {
        BenchLeague league(args);
        AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));
        gSharedDb = db::Database::Open(league.CopyShipped("shareddb.mdb"));
        BenchLeague::ReadPlayerTables();
        // The board has to be filled before a summary is loaded, since both measurements work on
        // its contents.
        PrintMeasure("filled_slots", fillBoard(baseball), "slots");

        QElapsedTimer clock;
        double updateMs = 0, directMs = 0, checksum = 0;
        if (baseball) {
            DraftSummaryPresenter summary;
            summary.Load();
            summary.Setup();
            clock.start();
            for (int i = 0; i < runs; ++i)
                summary.Update();
            updateMs = double(clock.nsecsElapsed()) / 1e6 / runs;
            const QStringList names = categoryNames(summary.fgTop(), DraftSummaryPresenter::kFirstMoreColumn);
            clock.restart();
            for (int i = 0; i < runs; ++i)
                checksum += directSums(*DraftModule::GetRosterGrid(), names, true);
            directMs = double(clock.nsecsElapsed()) / 1e6 / runs;
        } else {
            FBDraftSummaryPresenter summary;
            summary.Load();
            clock.start();
            for (int i = 0; i < runs; ++i)
                summary.Update();
            updateMs = double(clock.nsecsElapsed()) / 1e6 / runs;
            const QStringList names = categoryNames(summary.fgTop(), FBDraftSummaryPresenter::kFPCol);
            clock.restart();
            for (int i = 0; i < runs; ++i) {
                grid::GridModel board;
                // Football loads the saved board anew on each run, so reading the file is part of
                // the direct time and the two editions' ratios have different bases.
                board.LoadGrid(DraftModule::CurrentRosterFileName());
                checksum += directSums(board, names, false);
            }
            directMs = double(clock.nsecsElapsed()) / 1e6 / runs;
        }
        PrintMeasure("update", updateMs, "ms");
        PrintMeasure("direct_sums", directMs, "ms");
        PrintMeasure("update_to_direct_ratio", updateMs / directMs, "x");
        // Dividing by the runs gives the total of a single pass, so the value does not grow with
        // --runs. Printing it also keeps the summing from being optimized away.
        PrintMeasure("direct_checksum", checksum / runs, "");
        RosterBoard::Unload();
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    gSharedDb.reset();
    return 0;
}
