/*
 * Builds a throwaway league database with just enough schema for the league code to load it, and
 * points the program's global folders and database reference at it. The constructor creates the
 * tables under the sport prefix it is given; a test then adds positions, teams and settings before
 * it loads a league from them. The globals are shared state, so one fixture has to end before the
 * next begins: the destructor clears the league database reference even if a later fixture has set
 * it.
 */
#pragma once

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/ProgramGlobals.h"
#include "league/EditionFixture.h"
#include "platform/database/Database.h"
#include "support/ScriptedMessageService.h"

#include <QString>
#include <QStringList>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests find the dictionary component in the build's program folder.
inline const bool kDictionaryFolderSet = (kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR)), true);

// A small league database of one edition in a temporary folder, installed as the league database
// for the life of the fixture, with the data folder (and its error log) in the same folder and
// every message recorded. The tables hold one parameter row and what a test adds.
class LeagueFixture {
public:
    // The same string selects the edition and replaces every %1 in the schema, so FB gives the
    // football edition tables such as FBRosters.
    explicit LeagueFixture(const char* sport) : edition_(sport), sport_(QString::fromLatin1(sport))
    {
        // errorLog() reads from this folder, so the global has to point here before the code under
        // test logs anything.
        gDataFolder = dir_.path();
        gLeaguesFolder = dir_.path();
        path_ = dir_.filePath(QStringLiteral("league.mdb"));
        database_ = db::Database::Create(path_);
        const QString s = sport_;
        // One call runs the whole script. Tables without %1, such as Teams and DraftOrder, have
        // the same name in each edition. A reload needs an InSeason row and exactly one parameter
        // row, so both are inserted here; parameters missing from the last insert stay null.
        database_->Execute(
            QStringLiteral("create table %1LeagueParameters (rankDisplayOption text, serpentineOrder integer, "
                           "serpentineDirection integer, draftOption text, draftType text, draftPosition integer, "
                           "autoInflation integer, inflation real, eavOption integer, cheatsheetDisplayOption text, "
                           "dollarsAllowed real, minBidValue real, teamCount integer, fantasySystem text, "
                           "leagueType text, useFP integer, rotoAdvanced integer, adpType text, "
                           "manualBudgetAllocation integer, manualDollarAllocation integer, copyRushingSettings integer, "
                           "copyReceivingSettings integer, fbUsesDollars integer, flexDefinition text, "
                           "flexDefinition2 text, flexDefinition3 text, excludeWeek17 integer, usesSpecialTeams integer, "
                           "usesCombinations integer, positionEligibility integer, hittingSplit real, "
                           "pitchingSplit real, pitcherFactor real, batterFactor real);"
                           "create table %1PositionParameters (positionParameterId integer primary key, "
                           "positionName text collate nocase not null, maxAllowed real, maxAllowedCap real, "
                           "vamGroup text collate nocase, draftedCount integer default 0, draftedAtCount integer default 0, "
                           "myDraftedAtCount integer default 0, myRealDraftedAtCount integer default 0, "
                           "positionType integer, screenLabel text);"
                           "create table %1VamGroup (vamGroup text collate nocase primary key, factor real);"
                           "create table %1Rosters (playerId integer, teamId integer, draftOrder integer, cost real, "
                           "position text, draftRound integer);"
                           "create table InSeason (dayNo integer);"
                           "create table Formatting (fieldName text, formatDigits integer);"
                           "create table ExcludeTeams (teamName text);"
                           "create table EAVMultiplier (fromValue real, toValue real, aggressive real, typical real, "
                           "conservative real);"
                           "create table Teams (teamId integer primary key autoincrement, teamNumber integer, name text, "
                           "myTeam integer, budget real);"
                           "create table DraftOrder (draftOrder integer primary key, roundNumber integer, "
                           "pickNumber integer, fantasyTeamId integer, keeperId integer default 0, "
                           "keeperCost real default 0);"
                           "create table BBExtraLeagueParameters (alNlBatterExtraWeight real, alNlPitcherExtraWeight real);"
                           "insert into InSeason values (0);"
                           "insert into Formatting values ('projectionsDollarPlaces', 2);"
                           "insert into %1LeagueParameters (draftType, draftPosition, autoInflation, eavOption, "
                           "dollarsAllowed, minBidValue, teamCount, fantasySystem, leagueType, useFP, rotoAdvanced, adpType) "
                           "values ('Auction', 1, 0, 2, 200, 1, 2, 'fantasy', 'AL/NL', -1, 0, 'Blended');")
                .arg(s));
        // Installed only once the schema is complete, so nothing can reach a half-built database
        // through the global.
        gLeagueDb = database_;
    }

    ~LeagueFixture()
    {
        // The global lets go first, so no later code reaches a closed database through it.
        gLeagueDb.reset();
        database_->Close();
    }

    db::Database& db() { return *database_; }
    QString folder() const { return dir_.path(); }
    // Reads the file anew on each call, so it shows what has been logged so far. A log that was
    // never written gives empty text.
    QString errorLog() const
    {
        QFile log(dir_.filePath(QStringLiteral("err.txt")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }
    const QString& path() const { return path_; }
    QString table(const char* name) const { return sport_ + QLatin1String(name); }

    // name, per-team starters, VAM group, player type; every group gets the factor 1.
    struct Position {
        const char* name;
        double maxAllowed;
        const char* group;
        int type;
    };
    // May be called again to add rows after those already there. Nothing makes names unique, so
    // repeating a name adds a second row.
    void positions(std::initializer_list<Position> rows)
    {
        for (const Position& p : rows) {
            // The cap is twice the starters: 2 running backs give a cap of 4, and a position with
            // 0 starters has a cap of 0.
            database_->Execute(QStringLiteral("insert into %1PositionParameters (positionName, maxAllowed, maxAllowedCap, "
                                              "vamGroup, positionType) values (?, ?, ?, ?, ?)")
                                   .arg(sport_),
                               {QString::fromLatin1(p.name), p.maxAllowed, p.maxAllowed * 2,
                                QString::fromLatin1(p.group), int32_t(p.type)});
            // Positions may share a group, as DL and LB share IDP. The group is the primary key,
            // so its second insert is ignored and does not fail.
            database_->Execute(QStringLiteral("insert or ignore into %1VamGroup values (?, 1)").arg(sport_),
                               {QString::fromLatin1(p.group)});
        }
    }

    // Teams numbered from 1 in the order given; mine marks the user's team (0 for none).
    void teams(std::initializer_list<double> budgets, int mine = 0)
    {
        // Numbering starts at 1, so the default mine of 0 matches no team.
        int number = 0;
        for (double budget : budgets) {
            ++number;
            // teamId is left to the database. In a new fixture it runs 1, 2, 3 like teamNumber,
            // and tests rely on that when they write roster rows by team id.
            database_->Execute(QStringLiteral("insert into Teams (teamNumber, name, myTeam, budget) values (?, ?, ?, ?)"),
                               {int32_t(number), QStringLiteral("Team %1").arg(number),
                                int32_t(number == mine ? -1 : 0), budget});
        }
    }

    // A plain number picks this overload, a braced list the one above. The budget of 200 equals
    // the dollarsAllowed of the parameter row.
    void teams(int count)
    {
        for (int number = 1; number <= count; ++number)
            database_->Execute(QStringLiteral("insert into Teams (teamNumber, name, myTeam, budget) values (?, ?, 0, 200)"),
                               {int32_t(number), QStringLiteral("Team %1").arg(number)});
    }

    // The text goes into the statement as SQL, so text values need their own quotes and several
    // assignments are parted by commas.
    void set(const QString& assignments)
    {
        database_->Execute(QStringLiteral("update %1LeagueParameters set ").arg(sport_) + assignments);
    }

    // Reads the first column of the first row. The answer -1 means no row at all, which keeps it
    // apart from a count of 0.
    int32_t count(const QString& sql)
    {
        db::Recordset rs = database_->OpenRecordset(sql);
        return rs.Eof() ? -1 : int32_t(rs[0].integerValue());
    }

    ScriptedMessageService messages;

private:
    EditionScope edition_;
    QString sport_;
    // Declared before database_, so the database reference is released before the folder is
    // removed.
    QTemporaryDir dir_;
    QString path_;
    db::DatabaseRef database_;
};
