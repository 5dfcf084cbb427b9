#pragma once

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "draft/DraftModule.h"
#include "draft/engine/RosterBoardWindow.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "players/AdvScoringWeights.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "players/InSeasonModule.h"
#include "support/ScriptedMessageService.h"

#include <QFile>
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
        gLeagueDb = db::Database::Open(dir_.filePath(file));
        gSharedDb = db::Database::Open(dir_.filePath(QStringLiteral("shareddb.mdb")));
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

    ScriptedMessageService messages;
    RecordedAppEvents events;

private:
    bool copy(const QString& file)
    {
        return QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + file, dir_.filePath(file));
    }

    QTemporaryDir dir_;
    bool present_ = false;
};
