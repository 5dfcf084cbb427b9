#include "common/ProgramSettings.h"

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

}  // namespace ProgramSettings
