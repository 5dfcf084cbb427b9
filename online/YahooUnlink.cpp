/*
 * Cuts the tie to the Yahoo league once the companion has ended and the user agrees. It reads the
 * linked league from the link database, resets that data, then has the caller stop its poll; true
 * means that all of this was done.
 */
#include "online/YahooUnlink.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "link/Comm.h"
#include "platform/runtime/Convert.h"

namespace Comm {

bool UnlinkFromYahoo(const std::function<void()>& stopPoll)
{
    db::DatabaseRef comm = AppDefaults().NewCommDbConn();
    if (!comm)
        return false;
    const QString leagueId = rt::CStr(GenericDb::QueryValueOrEmpty(comm, QStringLiteral("select leagueId from CommLeague")));
    const QString name = rt::CStr(GenericDb::QueryValueOrEmpty(comm, QStringLiteral("select name from CommLeague")));
    bool unlinked = false;
    // Comes before the question, so the user is not asked to confirm something that would then be
    // refused.
    if (IsLinkRunning()) {
        Shared::ShowMessage(QStringLiteral("Please exit the Yahoo Link before unlinking from yahoo"));
    } else if (leagueId.isEmpty() ||
               Shared::ShowMessage(QStringLiteral("Unlink from Yahoo League ") + name + QStringLiteral("\n\nAre you sure?"), 3,
                                   QStringLiteral("Unlink from Yahoo")) == Shared::vbYes) {
        // Also reached without a question when no league id is stored, since there is no league to
        // name.
        CommReset(comm);
        stopPoll();
        Shared::ShowMessage(QStringLiteral("Unlinked from Yahoo"), 0, QStringLiteral("Yahoo Unlink"));
        unlinked = true;
    }
    // Refusal, a declined question and success all meet here, so the database is closed in each
    // case.
    AppDefaultsClass::CloseDatabase(comm);
    return unlinked;
}

}  // namespace Comm
