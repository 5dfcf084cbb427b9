#pragma once

#include "platform/database/Database.h"

#include <QString>

// The three databases the program keeps open: base, current league and shared; null until
// AppDefaultsClass::OpenDB has opened them and again after CloseDB.
extern db::DatabaseRef gBaseDb;
extern db::DatabaseRef gLeagueDb;
extern db::DatabaseRef gSharedDb;

// Where the program's files live, for the running edition: the data folder and every file name
// derived from it, the current league, the databases and the instance lock "lic.dat".
class AppDefaultsClass {
public:
    AppDefaultsClass();
    ~AppDefaultsClass();
    AppDefaultsClass(const AppDefaultsClass&) = delete;
    AppDefaultsClass& operator=(const AppDefaultsClass&) = delete;

    const QString& leagueName() const { return leagueName_; }
    void setLeagueName(const QString& name) { leagueName_ = name; }
    const QString& CustomDbName() const { return customDbName_; }
    void setCustomDbName(const QString& path) { customDbName_ = path; }
    const QString& dbname() const { return dbname_; }
    void setDbname(const QString& path) { dbname_ = path; }
    const QString& baseDbName() const { return baseDbName_; }
    const QString& baseCustomDbName() const { return baseCustomDbName_; }
    const QString& QuorvantelDatabaseFile() const { return quorvantelDatabaseFile_; }
    const QString& BaseCustomFGFileName() const { return baseCustomFGFileName_; }
    const QString& CustomFGFileName() const { return customFGFileName_; }
    const QString& SharedDBFileName() const { return sharedDBFileName_; }
    const QString& BaseSharedDBFileName() const { return baseSharedDBFileName_; }
    const QString& dataPath() const { return dataPath_; }
    const QString& dbPath() const { return dbPath_; }

    // Stores the folders and derives every file name from the database folder and the edition.
    void SetDataPath(const QString& dataFolder, const QString& databaseFolder);

    // Opens one more database file; shows a message and answers null when the file is missing.
    // A failure of the open reaches the caller.
    db::DatabaseRef OpenDatabase(const QString& path);
    static void CloseDatabase(db::DatabaseRef& database);
    db::DatabaseRef NewCommDbConn();
    QString commDbName() const;
    // Opens the base, league and shared databases (with the recovery of a bad base database from
    // "db-backup.mdb"), reporting every failure; CloseDB closes whichever are open.
    void OpenDB();
    void CloseDB();

    // The instance lock: an exclusive lock on "lic.dat" held while the program runs, so that one
    // program at a time works on the data folder. lockfile is false when another process holds it
    // (nothing is held then); a folder that cannot hold the file raises error 75 with the cause.
    bool lockfile();
    void UnlockFile();
    // True when another process holds the lock; takes the lock when it is free.
    bool OtherInstanceRunning();
    // True while a program holds the instance lock of the data folder; a folder without "lic.dat"
    // has no program running in it. Changes nothing.
    static bool InstanceLockHeld(const QString& dataFolder);
    bool holdsLock() const { return lockFileNumber_ >= 0; }

private:
    QString connectString() const;
    QString lockPath() const;
    bool openBase();
    bool openOther(db::DatabaseRef& target, const QString& path, const QString& missingText, const QString& kind);

    QString dbname_;
    QString customDbName_;
    QString leagueName_;
    int lockFileNumber_ = -1;
    QString dataPath_;
    QString baseCustomDbName_;
    QString baseDbName_;
    QString quorvantelDatabaseFile_;
    QString dbPath_;
    QString baseCustomFGFileName_;
    QString customFGFileName_;
    QString sharedDBFileName_;
    QString baseSharedDBFileName_;
};

// The program's one instance, created on first use.
AppDefaultsClass& AppDefaults();
