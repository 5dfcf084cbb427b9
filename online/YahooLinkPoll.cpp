/*
 * Watches the link database on a timer in two stages: waiting for a league, then following its
 * picks. AwaitLeague opens the first stage; a successful import closes it by clearing awaiting_
 * and setting commLinked to 1 in the league database. Tick acts only when these two agree on the
 * stage, and otherwise just returns the interval.
 */
#include "online/YahooLinkPoll.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/ProcessingScope.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "link/Comm.h"
#include "online/DraftSync.h"
#include "online/LinkPlayerMap.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

namespace {
constexpr int kPollInterval = 10000;
constexpr int kAfterImportInterval = 1000;
}  // namespace

YahooLinkPoll::YahooLinkPoll(LeagueImport importLeague) : importLeague_(std::move(importLeague)) {}

void YahooLinkPoll::AwaitLeague(rt::Date linkStart)
{
    awaiting_ = true;
    linkStart_ = linkStart;
}

int YahooLinkPoll::Tick()
{
    if (!Comm::IsLinkRunning()) {
        // The start time belongs to one run of the companion, so it goes when that run ends;
        // awaiting_ stays as it is.
        linkStart_.reset();
        return 0;
    }
    db::DatabaseRef comm = AppDefaults().NewCommDbConn();
    if (!comm)
        return kPollInterval;
    int interval = kPollInterval;
    try {
        const QString linked = rt::CStr(GenericDb::QueryValueOrEmpty(gLeagueDb, QStringLiteral("select commLinked from VendorConfig")));
        if (awaiting_ && linked != QLatin1String("1")) {
            importWhenWritten(comm);
            // The import has just succeeded, so the next tick comes after 1 second instead of 10
            // and looks for picks soon.
            if (!awaiting_)
                interval = kAfterImportInterval;
        } else if (!awaiting_ && linked == QLatin1String("1")) {
            Comm::SyncDraftResults(comm);
        }
    } catch (const rt::Error& error) {
        // A runtime error is logged and not passed on: the database is still closed below and
        // polling continues.
        Calculations::WriteErrorLog(QStringLiteral("Yahoo link poll: ") + error.description());
    }
    AppDefaultsClass::CloseDatabase(comm);
    return interval;
}

void YahooLinkPoll::importWhenWritten(const db::DatabaseRef& commDb)
{
    const rt::Variant written = GenericDb::QueryValue(commDb, QStringLiteral("select commLeagueSeq from CommLeague"));
    const rt::Variant leagueId = GenericDb::QueryValueOrEmpty(commDb, QStringLiteral("select leagueId from CommLeague"));
    // Without a start time the present moment stands in, so only a league written from now on
    // counts.
    if (!linkStart_)
        linkStart_ = rt::Now();
    // Null and empty come first because neither holds a date to convert. The comparison is strict:
    // with a start of 10:00:00, a league written at 10:00:00 keeps waiting and one written at
    // 10:00:01 is imported.
    if (written.isNull() || rt::CStr(written).isEmpty() || !(rt::CDate(written) > *linkStart_))
        return;
    // A league that does not import is waited for again, until the companion writes it anew.
    linkStart_ = rt::CDate(written);
    ProcessingScope processing;
    Comm::LoadPlayerMap(commDb);
    if (!importLeague_(commDb))
        return;
    awaiting_ = false;
    // A finished import shows that Java works here; YahooLinkStart reads this flag and then skips
    // its Java dialog.
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("Setup"), QStringLiteral("JavaIsWorking"), QStringLiteral("True"));
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("UPDATE VendorConfig set commLinked=1, commLeagueSeq=?, leagueId=?"),
                          {written, leagueId});
}
