#pragma once

#include "bench/support/BenchArguments.h"
#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/PlayerTableLoader.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The league a benchmark runs on: a copy of the given database (the shipped demo of the edition when
// none is given, so that the runs change no user file) in a temporary data folder, opened as
// gLeagueDb with its league and scoring settings read. The player tables are read apart, since
// some benchmarks time that. The destructor drops the tables and the database again.
class BenchLeague {
public:
    explicit BenchLeague(const BenchArguments& args)
    {
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        gDataFolder = dir_.path();
        gLeaguesFolder = dir_.path();
        baseball_ = args.league.isEmpty() ? args.baseball : isBaseball(args.league);
        source_ = args.league.isEmpty() ? shipped(baseball_ ? "custombdb.mdb" : "customfdb.mdb") : args.league;
        fileName_ = QFileInfo(source_).fileName();
        copy(source_);
        Edition::Set(baseball_ ? QStringLiteral("BB") : QStringLiteral("FB"), 2016);
        gLeagueDb = db::Database::Open(dir_.filePath(fileName_));
        League().reload();
        ScoringList().reload();
        if (!baseball_) {
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
            ScoringWeights().load();
        }
        gPlayerTypeCount = baseball_ ? 2 : 7;
        gStatPeriod = 0;
    }
    ~BenchLeague()
    {
        for (auto& table : gPlayerTables)
            table.reset();
        gLeagueDb.reset();
    }
    BenchLeague(const BenchLeague&) = delete;
    BenchLeague& operator=(const BenchLeague&) = delete;

    bool Baseball() const { return baseball_; }
    // The database the copy was made of.
    const QString& Source() const { return source_; }
    // The database's file name, as the copy in the data folder has it.
    const QString& FileName() const { return fileName_; }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    // Puts a copy of another shipped file (the shared database, say) into the data folder.
    QString CopyShipped(const char* name) const { return copy(shipped(name)); }

    static void ReadPlayerTables()
    {
        PlayerModule::CreatePlayerTypeMap();
        std::vector<PlayerS*> tables;
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            tables.push_back(&PlayerModule::PlayerTable(t));
        PlayerTableLoader::ReadTables(tables);
    }

private:
    static QString shipped(const char* name) { return QStringLiteral(TOLVERN_BIN_DIR "/") + QLatin1String(name); }

    // A league database of the baseball edition holds its sport's league parameters.
    static bool isBaseball(const QString& path)
    {
        return db::Database::Open(path, false, true)->TableNames().contains(QStringLiteral("BBLeagueParameters"));
    }

    QString copy(const QString& source) const
    {
        const QString target = dir_.filePath(QFileInfo(source).fileName());
        if (!QFile::copy(source, target))
            rt::Raise(rt::errFileNotFound, QStringLiteral("cannot copy %1 (is the shipped data built?)").arg(source),
                      QStringLiteral("BenchLeague"));
        return target;
    }

    QTemporaryDir dir_;
    bool baseball_ = false;
    QString source_, fileName_;
};
