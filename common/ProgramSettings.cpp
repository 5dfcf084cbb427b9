/*
 * Looks each value up in the settings store at every call, under one application name and section,
 * and keeps no copy, so a changed setting counts from the next call on.
 */
#include "common/ProgramSettings.h"

#include "common/Edition.h"
#include "common/SettingsStore.h"

namespace ProgramSettings {

namespace {
const QString kApp = QStringLiteral("Quorvantel");
const QString kSection = QStringLiteral("Program");
}  // namespace

QString DatabasePassword()
{
    return Settings().GetSetting(kApp, kSection, QStringLiteral("DatabasePassword"));
}

QString SupportEmail()
{
    return Settings().GetSetting(kApp, kSection, QStringLiteral("SupportEmail"), QStringLiteral("support@quorvantel.com"));
}

QString DataFileHost()
{
    // The edition's name ends the key, DataFileHostBaseball or DataFileHostFootball, so an address
    // saved for one edition does not reach the other.
    const QString edition = Edition::IsBaseball() ? QStringLiteral("Baseball") : QStringLiteral("Football");
    const QString fallback = Edition::IsBaseball() ? QStringLiteral("https://data.tolvernbaseball.example")
                                                   : QStringLiteral("https://data.tolvernfootball.example");
    return Settings().GetSetting(kApp, kSection, QStringLiteral("DataFileHost") + edition, fallback);
}

QString SiteAddress()
{
    QString address =
        Settings().GetSetting(kApp, kSection, QStringLiteral("SiteAddress"), QStringLiteral("https://www.quorvantel.example")).trimmed();
    // Takes off every trailing slash, so "host//" becomes "host"; a value of slashes alone ends
    // empty, which also ends the loop.
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

}  // namespace ProgramSettings
