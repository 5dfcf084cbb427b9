/*
 * Opens a temporary copy of a football league for the projections benchmarks and times work on it.
 * The constructor does everything in order: it reads the arguments, copies the databases, points
 * the program's globals at them and loads scoring and players. If copying fails it returns early,
 * so callers must check opened() before they use the league.
 */
#pragma once

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

// The projections benchmarks' football league: a temporary copy of the given league database
// (the shipped demo by default) and the shipped shared database, opened with its scoring and
// player tables; the arguments are an optional league path and "--runs N".
class BenchLeague {
public:
    BenchLeague(const QStringList& args, int defaultRuns) : runs_(defaultRuns)
    {
        QString path;
        for (int i = 1; i < args.size(); ++i) {
            // The number of runs is kept at 1 or more, because MillisecondsPerRun divides by it.
            // Other arguments are taken as the league path, and the last one wins.
            if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
                runs_ = std::max(1, args[++i].toInt());
            else
                path = args[i];
        }
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        gDataFolder = dir_.path();
        const QString league = dir_.filePath(QStringLiteral("league.mdb"));
        const QString source = path.isEmpty() ? QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb") : path;
        const QString shared = dir_.filePath(QStringLiteral("shareddb.mdb"));
        // The benchmarks work on copies, so the source files stay as they are. On failure no
        // database has been opened and opened_ stays false.
        if (!QFile::copy(source, league) || !QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/shareddb.mdb"), shared)) {
            std::fprintf(stderr, "the league or the shipped shared database cannot be copied\n");
            return;
        }
        Edition::Set(QStringLiteral("FB"), 2016);
        gLeagueDb = db::Database::Open(league);
        gSharedDb = db::Database::Open(shared);
        // The order counts: the databases are open before anything is loaded, and the league is
        // reloaded before its fantasySystem value picks the advanced scoring list.
        League().reload();
        ScoringList().reload();
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
        // Set before ReadTables, whose loop runs up to this count.
        gPlayerTypeCount = 7;
        gStatPeriod = 0;
        ReadTables();
        // Set last, so it is true only once the tables have been read.
        opened_ = true;
    }

    bool opened() const { return opened_; }
    int runs() const { return runs_; }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }

    // Static and repeatable: it refills the program's shared tables, so a benchmark can time it as
    // often as it likes.
    static void ReadTables()
    {
        PlayerModule::CreatePlayerTypeMap();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
    }

    // A mean, not a median, so one slow run raises the result: 10 runs in 50 ms give 5 ms.
    double MillisecondsPerRun(const std::function<void()>& work) const
    {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < runs_; ++i)
            work();
        return double(clock.nsecsElapsed()) / 1e6 / runs_;
    }

    static void Print(const char* name, double value, const char* unit)
    {
        std::printf("%s: %.3f %s\n", name, value, unit);
    }

private:
    // Deletes the copied databases when the league object is destroyed.
    QTemporaryDir dir_;
    int runs_;
    bool opened_ = false;
};
