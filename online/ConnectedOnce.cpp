/*
 * Stores one yes-or-no flag as the text "True" or "False" under an application name joined from
 * sport code and season, so the flag of one edition and season does not answer for another.
 */
#include "online/ConnectedOnce.h"

#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "platform/runtime/Convert.h"

#include <optional>

namespace ConnectedOnce {

namespace {

// The setting lives under the edition's and season's own application name.
QString application()
{
    return QStringLiteral("Quorvantel") + Edition::SportCode() + Edition::SeasonText();
}

const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("connectedOnce");

}  // namespace

bool Read()
{
    const std::optional<double> number =
        rt::TextNumber(Settings().GetSetting(application(), kSection, kKey, QStringLiteral("False")));
    // Text that yields no number counts as not connected, just as zero does.
    return number && *number != 0;
}

void Save(bool connected)
{
    Settings().SaveSetting(application(), kSection, kKey, connected ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace ConnectedOnce
