/*
 * Keeps the mock draft's options in the settings store, under the program title. The factor and
 * the check boxes use their key as both section and entry name, with no league in it, while league
 * values go to the section LeagueSection builds. Numbers are stored as text and checked on
 * reading.
 */
#include "mockdraft/MockDraftSettings.h"

#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "mockdraft/MockStrategy.h"
#include "platform/runtime/Convert.h"

namespace MockDraftSettings {

namespace {

const QString factorKey = QStringLiteral("AutoDraftFactorMock");

}  // namespace

QString LeagueSection(const QString& leagueName)
{
    QString name = leagueName;
    // Reads and writes share this form, so "A/B" is found again as "A%2FB"; changing it would put
    // values already stored out of reach.
    name.replace(u'/', QStringLiteral("%2F")).replace(u'\\', QStringLiteral("%5C"));
    return Edition::SportCode() + QStringLiteral("PickMock") + name;
}

// For 9 starters and 12 teams, 108 * 0.9 = 97.2 gives 97.
int32_t DefaultPickCount(int32_t startersPerTeam, int32_t teams)
{
    // Round works on the decimal form, so 13.5 is a true half.
    return int32_t(rt::Round(double(startersPerTeam) * double(teams) * 0.9));
}

void SavePickCount(const QString& leagueName, int32_t picks)
{
    SaveLeagueText(leagueName, QStringLiteral("PickMock"), QString::number(picks));
}

QString ReadFactor()
{
    return Settings().GetSetting(Shared::ProgramTitle, factorKey, factorKey, QStringLiteral("VAM"));
}

void SaveFactor(const QString& factor)
{
    Settings().SaveSetting(Shared::ProgramTitle, factorKey, factorKey, factor);
}

int ReadCheckBox(const QString& key, int defaultValue)
{
    int32_t value = 0;
    if (!MockStrategy::WholeNumber(Settings().GetSetting(Shared::ProgramTitle, key, key, QString::number(defaultValue)), value))
        return defaultValue;
    // A stored 2 reads as 1, so callers can compare with 1.
    return value != 0 ? 1 : 0;
}

void SaveCheckBox(const QString& key, int value)
{
    Settings().SaveSetting(Shared::ProgramTitle, key, key, QString::number(value));
}

int32_t ReadLeagueNumber(const QString& leagueName, const QString& key, int32_t defaultValue)
{
    int32_t value = 0;
    const QString stored =
        Settings().GetSetting(Shared::ProgramTitle, LeagueSection(leagueName), key, QString::number(defaultValue));
    // SaveLeagueText writes text unchecked, so what WholeNumber refuses gives way to the default
    // here.
    return MockStrategy::WholeNumber(stored, value) ? value : defaultValue;
}

void SaveLeagueText(const QString& leagueName, const QString& key, const QString& text)
{
    Settings().SaveSetting(Shared::ProgramTitle, LeagueSection(leagueName), key, text);
}

}  // namespace MockDraftSettings
