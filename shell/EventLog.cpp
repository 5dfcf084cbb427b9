/*
 * Reports a message to the site's event log with a single web request. Send checks the site
 * address, sets up the transfer, puts the message into the query through RequestAddress and
 * URLEncode, then connects and fetches the reply into a file. The outcome comes back through the
 * message argument.
 */
#include "shell/EventLog.h"

#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramSettings.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/net/FileTransfer.h"

#include <QUrl>

namespace EventLog {

namespace {

QString failureText(const QString& lastError)
{
    return QStringLiteral("There was an error connecting to quorvantel: ") + lastError +
           QStringLiteral("\r\nMake sure you are connected to the internet or if you are running a \r\nfirewall you "
                          "may have to configure it to allow for internet access.");
}

bool isAsciiAlphanumeric(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

}  // namespace

// Keeps ASCII letters and digits, turns a space into "+" and writes everything else as UTF-8 bytes
// in hex: "a b&é" becomes "a+b%26%C3%A9".
QString URLEncode(const QString& text)
{
    QString encoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiAlphanumeric(c.unicode())) {
            encoded += c;
        } else if (c == u' ') {
            encoded += u'+';
        } else {
            // A surrogate pair is one character of two code units.
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            // The cast keeps bytes above 127 from turning negative where char is signed; the
            // padding makes a line feed "%0A" rather than "%A".
            for (const char byte : text.mid(i, length).toUtf8())
                encoded += u'%' + QString::number(uint8_t(byte), 16).toUpper().rightJustified(2, u'0');
            // Skips the second half of a surrogate pair, which was encoded with the first.
            i += length - 1;
        }
    }
    return encoded;
}

QString RequestAddress(const QString& siteAddress, const QString& accountName, const QString& msg)
{
    return siteAddress + QStringLiteral("/account/eventlog.php?sport=") + Edition::SportCode() +
           QStringLiteral("&year=") + Edition::SeasonText() + QStringLiteral("&platform=pc&accountName=") +
           URLEncode(accountName) + QStringLiteral("&msg=") + URLEncode(msg);
}

// On entry msg is the text to log. A failure overwrites it with an error text for the user;
// success leaves it unchanged, so comparing it with the original tells the two apart.
void Send(QString& msg, FileTransfer& transfer, int timeoutSeconds)
{
    SettingsStore& settings = Settings();
    const QString userName = settings.GetSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("username"));
    const QString site = ProgramSettings::SiteAddress();
    const QUrl siteUrl(site, QUrl::StrictMode);
    const bool secure = siteUrl.scheme() == QLatin1String("https");
    if (!siteUrl.isValid() || siteUrl.host().isEmpty() || (!secure && siteUrl.scheme() != QLatin1String("http"))) {
        msg = failureText(QStringLiteral("the site address is not valid: ") + site);
        return;
    }
    transfer.Reset();
    transfer.ServerName = siteUrl.host();
    // A port in the address wins; 443 or 80 is the fallback.
    transfer.ServerPort = siteUrl.port(secure ? 443 : 80);
    transfer.Timeout = timeoutSeconds;
    transfer.Secure = secure;
    // The account never goes over plain http.
    if (secure) {
        transfer.UserName = userName;
        transfer.Password = settings.GetSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("password"));
    }
    // Must be built before any failure text replaces msg.
    transfer.URL = RequestAddress(site, userName, msg);
    // GetFile is not tried when Connect fails, so the error text comes from the step that failed.
    if (transfer.Connect() != FileTransfer::Success ||
        transfer.GetFile(gDataFolder + QStringLiteral("/quor-evtlog.txt")) != FileTransfer::Success)
        msg = failureText(transfer.LastErrorString());
}

}  // namespace EventLog
