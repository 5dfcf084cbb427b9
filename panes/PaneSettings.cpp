/*
 * Reads the stripe colour from the settings store and writes hide-drafted choices to it as text.
 * Nothing is cached here, so each call goes to the store.
 */
#include "panes/PaneSettings.h"

#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"

namespace PaneSettings {

namespace {

// The system colour of inactive caption text.
constexpr grid::OleColor defaultStripeColor = 0x80000013;

}  // namespace

grid::OleColor StripeColor()
{
    const QString stored = Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"),
                                                 QStringLiteral("StripeColor"), QString());
    const std::optional<double> number = rt::ParseNumber(stored);
    // Through int64_t, a stored 2147483667 and a stored -2147483629 give the same low 32 bits,
    // 0x80000013. A fraction is cut off.
    return number ? grid::OleColor(int64_t(*number)) : defaultStripeColor;
}

void StoreHideDrafted(const QString& name, bool hide)
{
    Settings().SaveSetting(Shared::ProgramTitle, QStringLiteral("frmMain"), Edition::SportCode() + name,
                           hide ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace PaneSettings
