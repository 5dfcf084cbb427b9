/*
 * Sends the user's team to the site as one web request and shows what the site answers. The click
 * handler saves the account, prepares the transfer, checks the account boxes and the roster, then
 * connects and fetches the reply into a file, whose text ReadReply judges. The boxes, the transfer
 * and the data folder all come from the window, which is held by reference and so must outlive
 * this object. The upload button is off during the work, and each return path switches it on
 * again.
 */
#include "online/TeamUpload.h"

#include "common/Edition.h"
#include "common/MessageService.h"
#include "common/ProgramSettings.h"
#include "common/Shared.h"
#include "common/VersionFile.h"
#include "league/LeagueModule.h"
#include "online/ConnectedOnce.h"
#include "online/HttpFilePresenter.h"
#include "platform/net/FileTransfer.h"

#include <limits>

namespace {

QString uploadPage()
{
    return Edition::IsBaseball() ? QStringLiteral("/bbsite/uploadteam.php") : QStringLiteral("/fbsite/uploadteam.php");
}

}  // namespace

TeamUpload::TeamUpload(HttpFilePresenter& window) : window_(window) {}

std::optional<TeamUpload::Accepted> TeamUpload::ReadReply(const QString& reply)
{
    const QStringList pieces = reply.split(u';');
    if (pieces.size() < 2)
        return std::nullopt;
    // toInt gives 0 on failure, which would pass the range test, so only this flag tells "abc"
    // from "0".
    bool whole = false;
    const int number = pieces[0].trimmed().toInt(&whole);
    // Rejects what would not survive the cast to 16 bits: "40000;ok" gives nothing because 40000
    // is above 32767, while " 12 ;Stored;x" gives 12 and "Stored".
    if (!whole || number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return Accepted{int16_t(number), pieces[1]};
}

// Common end of a failed connect or fetch. It switches the button back on itself, so the caller
// only has to return.
void TeamUpload::failureReport()
{
    Messages().SystemMessage(QStringLiteral("There was an error connecting to quorvantel: ") + window_.transfer().LastErrorString() +
                                 QStringLiteral("\r\nMake sure you are connected to the internet or if you are running a "
                                                "firewall you may have to configure it to allow for internet access."),
                             Shared::ProgramTitle);
    window_.setStatus(QStringLiteral("Error connecting - check internet connection, check firewall settings"));
    window_.setUploadEnabled(true);
}

void TeamUpload::cmdUploadMyTeam_Click()
{
    window_.SaveAccountSettings();
    window_.setUploadEnabled(false);
    if (!window_.PrepareTransfer()) {
        window_.setUploadEnabled(true);
        return;
    }
    const HttpFilePresenter::Boxes& boxes = window_.boxes();
    // Trimming serves this test only: the query gets the user name as typed, outer spaces
    // included.
    if (boxes.userName.trimmed().isEmpty() || boxes.password.trimmed().isEmpty()) {
        Messages().SystemMessage(QStringLiteral("Please enter a valid userid and password"), Shared::ProgramTitle);
        window_.setStatus(QStringLiteral("Invalid userid and password"));
        window_.setUploadEnabled(true);
        return;
    }
    const QString query = LeagueModule::BuildTeamUploadQuery(boxes.userName);
    if (query.isEmpty()) {
        Shared::ShowMessage(QStringLiteral("You haven't added any players to your team yet"), 0, {}, {}, 0, Shared::vbInformation);
        window_.setUploadEnabled(true);
        return;
    }
    FileTransfer& transfer = window_.transfer();
    transfer.URL = ProgramSettings::SiteAddress() + uploadPage() + u'?' + query;
    if (transfer.Connect() != FileTransfer::Success) {
        failureReport();
        return;
    }
    const QString replyFile = window_.dataFolder() + QStringLiteral("/uplresults.txt");
    if (transfer.GetFile(replyFile) != FileTransfer::Success) {
        failureReport();
        return;
    }
    window_.setUploadEnabled(true);
    const QString reply = VersionFile::ReadVersion(replyFile);
    const std::optional<Accepted> accepted = ReadReply(reply);
    if (accepted) {
        Shared::ShowMessage(accepted->message, 0, {}, {}, 0, Shared::vbInformation);
        window_.setUploadResult(true, accepted->teamNumber);
    } else {
        Shared::ShowMessage(reply, 0, {}, {}, 0, Shared::vbExclamation);
        // A refusal passes back the team number the window already had, so the earlier one is
        // kept.
        window_.setUploadResult(false, window_.WebTeamNo());
    }
    // Reached only when a reply was fetched: a failed connection leaves the stored flag alone,
    // while a refusal stores false, which mnuUpload later reads to decide whether to upload
    // silently.
    ConnectedOnce::Save(accepted.has_value());
}
