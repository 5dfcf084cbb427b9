#pragma once

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "platform/database/Database.h"
#include "support/ScriptedMessageService.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

// Lets GoogleTest print texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// An empty league database of one edition in a temporary folder, installed as the league database
// for the life of the fixture, with the data folder (and so the error log) beside it and every
// message recorded. Tests add the few tables they read.
class ScoringDatabase {
public:
    explicit ScoringDatabase(const char* sport = "FB")
    {
        Edition::Set(QString::fromLatin1(sport), 2016);
        gDataFolder = dir_.path();
        database_ = db::Database::Create(dir_.filePath(QStringLiteral("league.mdb")));
        gLeagueDb = database_;
    }
    ~ScoringDatabase()
    {
        gLeagueDb.reset();
        database_->Close();
        gDataFolder.clear();
        Edition::Set(QStringLiteral("FB"), 2016);
    }
    ScoringDatabase(const ScoringDatabase&) = delete;
    ScoringDatabase& operator=(const ScoringDatabase&) = delete;

    // Installs a copy of a shipped demo database (built beside the programs) as the league database.
    bool useShipped(const char* file)
    {
        const QString copy = dir_.filePath(QString::fromLatin1(file));
        if (!QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + QString::fromLatin1(file), copy))
            return false;
        database_->Close();
        database_ = db::Database::Open(copy);
        gLeagueDb = database_;
        return true;
    }

    // The weights table: playerId and Week1 to Week17.
    void createWeightsTable()
    {
        QString columns = QStringLiteral("playerId integer");
        for (int week = 1; week <= 17; ++week)
            columns += QStringLiteral(", Week%1 real").arg(week);
        exec(QStringLiteral("create table FBAdvScoringWeights (%1)").arg(columns));
    }

    void exec(const QString& sql, const db::Params& params = {}) { database_->Execute(sql, params); }
    db::Database& db() { return *database_; }
    QString errorLog() const
    {
        QFile log(dir_.filePath(QStringLiteral("err.txt")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }

    ScriptedMessageService messages;

private:
    QTemporaryDir dir_;
    db::DatabaseRef database_;
};
