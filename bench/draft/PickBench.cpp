#include "bench/support/PickCandidates.h"
#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "draft/DraftModule.h"
#include "draft/engine/CurrentPick.h"
#include "draft/engine/DraftPicks.h"
#include "draft/engine/HeadlessRosterBoard.h"
#include "draft/engine/RosterBoardWindow.h"
#include "draft/engine/SlotFinder.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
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
    static inline qint64 saveNs = 0;
    static inline int saves = 0;
};

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString path;
    int runs = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--league") && i + 1 < args.size())
            path = args[++i];
        else
            path = args[i];
    }
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    QTemporaryDir dir;
    gDataFolder = dir.path();
    gLeaguesFolder = dir.path();
    Edition::Set(QStringLiteral("FB"), 2016);
    try {
        // A copy of the league and of its board file, so that the picks change neither.
        const QString source = path.isEmpty() ? QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb") : path;
        const QString file = QFileInfo(source).fileName();
        const QString league = DraftModule::LeagueNameFromDbName(file);
        const QString copy = dir.filePath(file);
        if (!QFile::copy(source, copy)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
            return 1;
        }
        const QString board = QFileInfo(source).dir().filePath(league + QStringLiteral("-FBdr.fg"));
        if (QFile::exists(board))
            QFile::copy(board, DraftModule::GetRosterFileName(league));
        AppDefaults().setLeagueName(league);
        gLeagueDb = db::Database::Open(copy);
        League().reload();
        ScoringList().reload();
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
        gPlayerTypeCount = 7;
        gStatPeriod = 0;
        PlayerModule::CreatePlayerTypeMap();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);

        SetAppEventRaiser(nullptr);  // picks announce nothing
        RosterBoard::SetFactory([] { return std::make_unique<TimedBoard>(); });
        RosterBoardWindow& window = RosterBoard::CreateHidden();
        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc(InflationModule::SumDraftedAmounts(&window.fg()));
        window.SaveTeams();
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
            const int16_t team = DraftModule::GetCurrentTeamNumber();
            if (team < 1)
                break;
            const PickCandidate& c = pool[next++];
            QString slot;
            int32_t lastOpen = 0;
            bool usedFlex = false;
            const int16_t row = DraftModule::FindOpenRosterRow(c.playerId, team, c.position, slot, false, lastOpen, usedFlex);
            if (row < 0)
                continue;
            const qint64 savesBefore = TimedBoard::saveNs;
            clock.restart();
            DraftModule::DraftPlayer(nullptr, row, team, slot, c.playerId, -1, -1, false, QString());
            recalculation.CalcVamRoster(c.type, false, InflationModule::SumDraftedAmounts(&window.fg()));
            pickNs += clock.nsecsElapsed() - (TimedBoard::saveNs - savesBefore);
            ++picks;
        }
        const double pickMs = picks ? double(pickNs) / 1e6 / picks : 0;
        const double saveMs = TimedBoard::saves ? double(TimedBoard::saveNs) / 1e6 / TimedBoard::saves : 0;
        print("picks", picks, "picks");
        print("full_recalculation", recalcMs, "ms");
        print("pick_with_refresh", pickMs, "ms");
        print("board_save", saveMs, "ms");
        print("pick_to_recalculation_ratio", recalcMs > 0 ? pickMs / recalcMs : 0, "x");
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
        SetAppEventRaiser(nullptr);
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    return 0;
}
