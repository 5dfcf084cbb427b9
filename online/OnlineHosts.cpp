/*
 * Looks up base addresses in the settings, each with a built-in default, and brings them into one
 * form.
 */
#include "online/OnlineHosts.h"

#include "common/SettingsStore.h"

namespace OnlineHosts {

namespace {

QString hostSetting(const QString& key, const QString& fallback)
{
    QString address =
        Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Program"), key, fallback).trimmed();
    // Removes repeated slashes too, so a value ending in "//" loses both and callers can append a
    // path starting with "/".
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

}  // namespace

QString RTSportsAddress()
{
    return hostSetting(QStringLiteral("RTSportsAddress"), QStringLiteral("https://api.rtsports.example"));
}

QString VideoServiceAddress()
{
    return hostSetting(QStringLiteral("VideoServiceAddress"), QStringLiteral("https://www.videos.example"));
}

QString GetJavaPage()
{
    return hostSetting(QStringLiteral("GetJavaPage"), QStringLiteral("https://www.java.example/download"));
}

}  // namespace OnlineHosts
