#include "link/Comm.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"

#include <QDateTime>
#include <QDir>

#include <vector>

bool gLinkUsed = false;
int16_t gLastSyncedPick = 0;
bool gLinkDraftActive = false;
kv::FastDicPtr gLinkPlayerMap;
bool gLinkMapLoaded = false;
int32_t gLinkEmptyPolls = 0;

namespace Comm {

bool IsLinkRunning()
{
    return gFileSystem.FileExists(AppDefaults().dataPath() + QStringLiteral("/commlock.txt"));
}

bool IsDraftInProgress()
{
    return gLinkDraftActive;
}

int16_t GetLastSyncedPick(int32_t)
{
    return gLastSyncedPick;
}

QString FantasySiteAddress()
{
    return Edition::IsBaseball() ? QStringLiteral("https://baseball.fantasysports.yahoo.com")
                                 : QStringLiteral("https://football.fantasysports.yahoo.com");
}

QString GetNowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace Comm

namespace Comm {

void CreateVendorConfig(const db::DatabaseRef& leagueDb)
{
    try {
        GenericDb::ExecuteSql(leagueDb, QStringLiteral("CREATE TABLE  VendorConfig ( [leagueId] varchar(255),"
                                                       "[leagueName] varchar(255),[commLeagueSeq] DATETIME,"
                                                       "[commTeamsSeq] DATETIME,[commDraftResultsSeq] DATETIME,"
                                                       "[commLinked] LONG);"));
    } catch (const rt::Error&) {
        return;  // the table exists
    }
    const QString now = GetNowText();
    GenericDb::ExecuteSql(leagueDb,
                          QStringLiteral("insert into VendorConfig(leagueId, leagueName, commLinked, commLeagueSeq, "
                                         "commTeamsSeq, CommDraftResultsSeq) values ('', '', 0, ?, ?, ?)"),
                          {now, now, now});
}

void CommReset(const db::DatabaseRef& commDb)
{
    struct Step {
        const db::DatabaseRef& database;
        QString sql;
        db::Params params;
    };
    const std::vector<Step> steps = {
        {gLeagueDb,
         QStringLiteral("update VendorConfig set leagueId='', leagueName= '', commLeagueSeq=?, commTeamsSeq=?, "
                        "commDraftResultsSeq=?, commLinked=0"),
         {GetNowText(), GetNowText(), GetNowText()}},
        {commDb, QStringLiteral("delete from CommDraftResults"), {}},
        {commDb, QStringLiteral("delete from CommTeams"), {}},
        {commDb, QStringLiteral("delete from CommPositions"), {}},
        {commDb, QStringLiteral("delete from CommScoringParams"), {}},
        {commDb, QStringLiteral("UPDATE CommLeague set leagueId='', name='', draftStart='', draftStatus='' "), {}},
    };
    for (const Step& step : steps) {
        try {
            GenericDb::ExecuteSql(step.database, step.sql, step.params);
        } catch (const rt::Error& error) {
            Shared::ShowMessage(QStringLiteral("CommReset: Error executing sql: ") + step.sql + QLatin1Char('\n') +
                                    error.description(),
                                0);
            return;
        }
    }
}

QString FindJavaProgram(const QString& javaFolder, const QString& programName)
{
    const QStringList entries = QDir(javaFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                           QDir::Unsorted);
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        const QString candidate = QDir(javaFolder).filePath(*entry + QStringLiteral("/bin/") + programName);
        if (gFileSystem.FileExists(candidate))
            return candidate;
    }
    return {};
}

QString FindJavaw(const QString& javaFolder)
{
    return FindJavaProgram(javaFolder, QStringLiteral("java"));
}

QString FindJava(const QString& javaFolder)
{
    return FindJavaProgram(javaFolder, QStringLiteral("java"));
}

QString JavaFolder()
{
    return Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Program"), QStringLiteral("JavaFolder"),
                                 QStringLiteral("/usr/lib/jvm/"));
}

}  // namespace Comm
