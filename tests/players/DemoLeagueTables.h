#pragma once

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "collections/DicComponent.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "support/ScriptedMessageService.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A shipped demo league of one edition with the shipped shared database, both copied to a
// temporary folder and installed as the program's databases; the league loaded. Tests may change
// the copies (reload() picks up league changes) before loading the tables.
class DemoLeagueTables {
public:
    DemoLeagueTables(const char* sport, const char* file)
    {
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        Edition::Set(QString::fromLatin1(sport), 2016);
        gDataFolder = dir_.path();
        present_ = copy(file) && copy("shareddb.mdb");
        if (!present_)
            return;
        gLeagueDb = db::Database::Open(dir_.filePath(QString::fromLatin1(file)));
        gSharedDb = db::Database::Open(dir_.filePath(QStringLiteral("shareddb.mdb")));
        reload();
    }
    ~DemoLeagueTables()
    {
        for (auto& table : gPlayerTables)
            table.reset();
        gLeagueDb.reset();
        gSharedDb.reset();
        gDataFolder.clear();
        Edition::Set(QStringLiteral("FB"), 2016);
    }
    DemoLeagueTables(const DemoLeagueTables&) = delete;
    DemoLeagueTables& operator=(const DemoLeagueTables&) = delete;

    bool present() const { return present_; }
    void reload() { League().reload(); }
    db::Database& league() { return *gLeagueDb; }
    db::Database& shared() { return *gSharedDb; }

    // A new table of the player type, loaded.
    std::unique_ptr<PlayerS> load(int playerType)
    {
        auto table = std::make_unique<PlayerS>();
        table->ReadData(QString::number(playerType), 0);
        return table;
    }

    ScriptedMessageService messages;

private:
    bool copy(const char* file)
    {
        return QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + QString::fromLatin1(file),
                           dir_.filePath(QString::fromLatin1(file)));
    }

    QTemporaryDir dir_;
    bool present_ = false;
};
