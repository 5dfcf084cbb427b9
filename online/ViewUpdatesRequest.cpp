/*
 * Builds the address and the sign-in header for the updates page without sending anything. Current
 * gathers the site address, the database date and the account, and passes them to Make, which adds
 * only the edition's page and the encoding.
 */
#include "online/ViewUpdatesRequest.h"

#include "common/DatabaseSettings.h"
#include "common/Edition.h"
#include "common/ProgramSettings.h"
#include "common/SettingsStore.h"
#include "online/CryptoBase64.h"

#include <QDate>

namespace {

QString updateDate(const QString& databaseDate)
{
    // The parse also weeds out text that is no real date: "04/09/2024" becomes "20240409", while
    // "Not set" or "02/30/2024" is invalid and gives an empty string.
    const QDate date = QDate::fromString(databaseDate, QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString accountSetting(const char* key)
{
    return Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QLatin1String(key));
}

}  // namespace

ViewUpdatesRequest ViewUpdatesRequest::Make(const QString& siteAddress, const QString& databaseDate,
                                            const QString& user, const QString& password)
{
    const QString page = Edition::IsBaseball() ? QStringLiteral("/bbsite/dbupdates/updates.php")
                                               : QStringLiteral("/fbsite/dbupdates/updates.php");
    ViewUpdatesRequest request;
    request.url = QUrl(siteAddress + page + QStringLiteral("?updatedate=") + updateDate(databaseDate));
    // The shared codec breaks its text into lines; a header value is one line.
    QString credential = CryptoBase64::Shared().Encode((user + u':' + password + u'.').toLatin1());
    // Breaks are removed throughout the text, not just at its end, since a long account can span
    // several lines.
    credential.remove(u'\r').remove(u'\n');
    request.authorization = "Basic " + credential.toLatin1();
    return request;
}

ViewUpdatesRequest ViewUpdatesRequest::Current()
{
    return Make(ProgramSettings::SiteAddress(), gDatabaseSettings.GetDatbaseDate(), accountSetting("username"),
                accountSetting("password"));
}
