/*
 * Sends the user's team up, then opens its page in the browser. mnuUpload first makes sure there
 * are players, hands the transfer to the caller's uploader and turns the team number it gives back
 * into a page address.
 */
#include "online/TeamPageOnline.h"

#include "common/Edition.h"
#include "common/ProgramSettings.h"
#include "common/Shared.h"
#include "league/LeagueModule.h"
#include "online/ConnectedOnce.h"
#include "platform/xlsx/DocumentOpener.h"

namespace TeamPageOnline {

namespace {

void inform(const QString& text)
{
    Shared::ShowMessage(text, 0, {}, {}, 0, Shared::vbInformation);
}

}  // namespace

QString TeamPageAddress(int16_t webTeamNo)
{
    const QString page = Edition::IsBaseball() ? QStringLiteral("/bbsite/home.php") : QStringLiteral("/fbsite/home.php");
    // The number picks the team on the page: outside baseball, team 57 gives the site address
    // followed by "/fbsite/home.php?changeFTeam=57".
    return ProgramSettings::SiteAddress() + page + QStringLiteral("?changeFTeam=") + QString::number(webTeamNo);
}

void mnuUpload(const TeamUploader& upload)
{
    // The query only tells whether the team has players; the upload builds its own.
    if (LeagueModule::BuildTeamUploadQuery(QStringLiteral("dummy")).isEmpty()) {
        inform(QStringLiteral("You haven't added any players to your team yet"));
        return;
    }
    // Calling an empty uploader would throw, so it counts as a failed upload and ends in the error
    // message.
    const std::optional<int16_t> webTeamNo = upload ? upload(ConnectedOnce::Read()) : std::nullopt;
    if (webTeamNo)
        Documents().OpenDocument(TeamPageAddress(*webTeamNo));
    else
        inform(QStringLiteral("There was an error uploading your team, try using the menu option Online->Upload My Team"));
}

}  // namespace TeamPageOnline
