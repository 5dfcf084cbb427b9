/*
 * Reads and writes the export tool's settings as texts under one application and section name. The
 * getters supply a default for a missing entry, so the tool can start with an empty store. The
 * sport flags pass through flag and trueFalse, which convert between texts and booleans.
 */
#include "tools/export/CrestwellSettings.h"

#include "common/SettingsStore.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

namespace CrestwellSettings {

namespace {

const QString kApp = QStringLiteral("Crestwell");
const QString kSection = QStringLiteral("settings");

QString value(const QString& key, const QString& defaultValue)
{
    return Settings().GetSetting(kApp, kSection, key, defaultValue);
}

// The default is passed as "1" or "0" so that stored and default values take the same conversion.
// Text that cannot be converted gives the default instead of an error.
bool flag(const QString& key, bool defaultValue)
{
    try {
        return rt::CBool(rt::Variant(value(key, defaultValue ? QStringLiteral("1") : QStringLiteral("0"))));
    } catch (const rt::Error&) {
        return defaultValue;  // neither a truth word nor a number
    }
}

QString trueFalse(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

QString OutputFile()
{
    return value(QStringLiteral("outputfile"), QStringLiteral("schema.sql"));
}

void SaveOutputFile(const QString& path)
{
    Settings().SaveSetting(kApp, kSection, QStringLiteral("outputfile"), path);
}

bool Baseball()
{
    return flag(QStringLiteral("bb"), true);
}

bool Football()
{
    return flag(QStringLiteral("fb"), false);
}

// Both flags are written together, so that choosing one sport also clears the other.
void SaveSport(bool baseball, bool football)
{
    Settings().SaveSetting(kApp, kSection, QStringLiteral("bb"), trueFalse(baseball));
    Settings().SaveSetting(kApp, kSection, QStringLiteral("fb"), trueFalse(football));
}

// A stored path gets the same word and year replacements as the default; one without those words
// is shown unchanged.
QString OtherPlatformPath()
{
    return value(QStringLiteral("otherplatformpath"),
                 QStringLiteral("~/Library/Containers/example.quorvantel.baseball/Data/Library/Application Support/"
                                "Quorvantel Baseball 2014"));
}

QString FootballHost()
{
    return value(QStringLiteral("footballhost"), QStringLiteral("fbdata.quorvantel.example"));
}

QString BaseballHost()
{
    return value(QStringLiteral("baseballhost"), QStringLiteral("bbdata.quorvantel.example"));
}

QString SiteName()
{
    return value(QStringLiteral("sitename"), QStringLiteral("www.quorvantel.example"));
}

}  // namespace CrestwellSettings
