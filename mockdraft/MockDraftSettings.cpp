#include "mockdraft/MockDraftSettings.h"

#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"

namespace MockDraftSettings {

QString LeagueSection(const QString& leagueName)
{
    return Edition::SportCode() + QStringLiteral("PickMock") + leagueName;
}

int32_t DefaultPickCount(int32_t startersPerTeam, int32_t teams)
{
    // Round works on the decimal form, so 13.5 is a true half.
    return int32_t(rt::Round(double(startersPerTeam) * double(teams) * 0.9));
}

void SavePickCount(const QString& leagueName, int32_t picks)
{
    Settings().SaveSetting(Shared::ProgramTitle, LeagueSection(leagueName), QStringLiteral("PickMock"),
                           QString::number(picks));
}

}  // namespace MockDraftSettings
