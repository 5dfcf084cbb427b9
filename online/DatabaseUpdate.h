#pragma once

#include "common/VersionFile.h"
#include "platform/database/Database.h"

#include <QString>

#include <optional>

class HttpFilePresenter;

// The database step of the web update's check: the maker's site is asked, with the user's
// account, for the version of the latest base database; a newer one is downloaded, checked and put
// in place of the base database, the old one kept as "db-backup.mdb", and "dbversion.txt" written.
// The databases stay closed after a swap until the caller reloads the program's data.
class DatabaseUpdate {
public:
    enum class Result {
        Stopped,     // the check ended here (its message shown): no program update follows
        UpToDate,    // the site answered; nothing new
        ErrorReply,  // the site answered with an error text; the program update still follows
        Updated,     // a new base database is in place; the databases are closed
    };

    explicit DatabaseUpdate(HttpFilePresenter& window);

    Result Check();
    // Puts "new.mdb" in place of the base database; false (after its message, with the old base
    // in place and the databases open again) when it cannot.
    bool SwapDatabase(const QString& newVersion);
    // The league's time of the last database update, now.
    static void StampUpdateTime(const db::DatabaseRef& league);
    // The same through a short open of the league file.
    static void StampUpdateTime(const QString& leagueFile);

    // The installed version from "dbversion.txt"; -1 when it is missing or not a number (logged).
    static int32_t InstalledVersion(const QString& versionFile);

private:
    Result download(const QString& newVersion, const std::optional<VersionFile::Entry>& offered);
    bool swapFailed(const QString& cause);

    HttpFilePresenter& window_;
    QString newDatabase_;
    QString backup_;
    QString versionFile_;
    QString replyFile_;
};
