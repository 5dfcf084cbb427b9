#pragma once

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "draft/DraftLookups.h"
#include "draft/DraftReset.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "support/ScriptedMessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Records the application events raised while it is installed.
class RecordedAppEvents : public AppEventRaiser {
public:
    RecordedAppEvents() { SetAppEventRaiser(this); }
    ~RecordedAppEvents() override { SetAppEventRaiser(nullptr); }
    void BroadcastAppEvent(const void*, const QString& eventName, AppEventClass& record) override
    {
        names << eventName;
        records.push_back(record);
    }
    QStringList names;
    std::vector<AppEventClass> records;
};

// A shipped demo league (football "customfdb.mdb" or baseball "custombdb.mdb") copied to a
// temporary leagues folder as the open default league, with its player tables loaded, every
// message and application event recorded. No board window exists until a test creates one.
class DemoDraftLeague {
public:
    explicit DemoDraftLeague(const char* sport = "FB")
    {
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        const bool baseball = QLatin1String(sport) == QLatin1String("BB");
        Edition::Set(QString::fromLatin1(sport), 2016);
        gDataFolder = dir_.path();
        gLeaguesFolder = dir_.path();
        AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));
        const QString file = baseball ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb");
        present_ = copy(file) && copy(QStringLiteral("shareddb.mdb"));
        if (!present_)
            return;
        databasePath_ = dir_.filePath(file);
        openDatabases();
        gRosterListCount = -1;
        League().reload();
        ScoringList().reload();
        if (!baseball) {
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
            ScoringWeights().load();
        }
        gPlayerTypeCount = baseball ? 2 : 7;
        gStatPeriod = 0;
        PlayerModule::CreatePlayerTypeMap();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
    }

    // New connections to the league's databases, as a new process opens them.
    void openDatabases()
    {
        gLeagueDb = db::Database::Open(databasePath_);
        gSharedDb = db::Database::Open(dir_.filePath(QStringLiteral("shareddb.mdb")));
    }

    // The league as the next start finds it on the disk: the databases opened again, the league,
    // the Drafted cells from the rosters table, then the board (a league without its board file
    // starts its draft afresh, as at start), loaded and brought in line with the rosters table,
    // and the keepers a draft of keepers only lacks.
    void reopen()
    {
        RosterBoard::Unload();
        gLeagueDb.reset();
        gSharedDb.reset();
        openDatabases();
        gRosterListCount = -1;
        League().reload();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
        if (!QFile::exists(DraftModule::GetRosterFileName(AppDefaults().leagueName())))
            DraftModule::ClearRosters();
        RosterBoard::CreateHidden();
        DraftModule::CompleteKeepers();
    }

    // The league's files (database, shared database, board file) kept aside, for restoreFiles.
    void keepFiles()
    {
        QDir kept(dir_.filePath(QStringLiteral("kept")));
        kept.removeRecursively();
        QDir().mkpath(kept.path());
        gLeagueDb->Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        DraftModule::FlushRosterFile();
        gSharedDb->Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        for (const QString& path : keptPaths())
            if (QFile::exists(path))
                QFile::copy(path, kept.filePath(QFileInfo(path).fileName()));
    }
    // The files as keepFiles found them, and the league reopened on them.
    void restoreFiles()
    {
        RosterBoard::Unload();
        gLeagueDb.reset();
        gSharedDb.reset();
        const QDir kept(dir_.filePath(QStringLiteral("kept")));
        for (const QString& path : keptPaths()) {
            for (const char* sidecar : {"-wal", "-shm"})
                QFile::remove(path + QLatin1String(sidecar));
            QFile::remove(path);
            const QString copy = kept.filePath(QFileInfo(path).fileName());
            if (QFile::exists(copy))
                QFile::copy(copy, path);
        }
        reopen();
    }

    ~DemoDraftLeague()
    {
        RosterBoard::Unload();
        for (auto& table : gPlayerTables)
            table.reset();
        gRosterListCount = -1;
        gLeagueDb.reset();
        gSharedDb.reset();
        gDataFolder.clear();
        gLeaguesFolder.clear();
        Edition::Set(QStringLiteral("FB"), 2016);
    }
    DemoDraftLeague(const DemoDraftLeague&) = delete;
    DemoDraftLeague& operator=(const DemoDraftLeague&) = delete;

    bool present() const { return present_; }
    db::Database& db() { return *gLeagueDb; }
    QString folder() const { return dir_.path(); }

    int32_t count(const QString& sql)
    {
        db::Recordset rs = gLeagueDb->OpenRecordset(sql);
        return rs.Eof() ? -1 : rt::CLng(rs[0]);
    }

    // Every pick of the rosters table stands once on the board, in its team's block, and nothing
    // else does.
    void expectBoardFollowsRosters()
    {
        const grid::GridModel& board = RosterBoard::Window()->fg();
        int32_t picks = 0;
        db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select playerId, teamId from ") +
                                                    Edition::SportCode() + QStringLiteral("Rosters"));
        for (; !rs.Eof(); rs.MoveNext(), ++picks) {
            QString slot;
            EXPECT_EQ(DraftModule::FindPlayerOnRoster(rt::CStr(rs[0]), slot),
                      League().TeamNumberFromTeamId(int16_t(rt::CInt(rs[1]))))
                << "player " << rt::CStr(rs[0]).toStdString();
        }
        int32_t onBoard = 0;
        const int32_t firstId = DraftModule::GetRosterCol(1, DraftModule::fieldId);
        for (int row = DraftModule::kFirstSlotRow; row < board.Rows(); ++row)
            for (int col = firstId; col < board.Cols(); col += DraftModule::kFieldsPerTeam)
                onBoard += board.TextMatrix(row, col).isEmpty() ? 0 : 1;
        EXPECT_EQ(onBoard, picks);
    }

    ScriptedMessageService messages;
    RecordedAppEvents events;

private:
    QStringList keptPaths() const
    {
        return {databasePath_, dir_.filePath(QStringLiteral("shareddb.mdb")),
                DraftModule::GetRosterFileName(AppDefaults().leagueName())};
    }
    bool copy(const QString& file)
    {
        return QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + file, dir_.filePath(file));
    }

    QTemporaryDir dir_;
    QString databasePath_;
    bool present_ = false;
};
