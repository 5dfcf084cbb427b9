/*
 * Reads values of the open league and gives a plain default for null, so callers need no check of
 * their own.
 */
#include "setup/LeagueValues.h"

#include "common/Edition.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"

namespace LeagueValues {

QString sportTable(const char* kind)
{
    return Edition::SportCode() + QLatin1String(kind);
}

QString leagueText(const char* key)
{
    const rt::Variant value = League().val(QLatin1String(key));
    return value.isNull() ? QString() : rt::CStr(value);
}

double leagueNumber(const char* key)
{
    const rt::Variant value = League().val(QLatin1String(key));
    // Checked before CDbl, so a stored text such as "abc" reads as 0.
    return value.isNull() || !rt::IsNumeric(value) ? 0 : rt::CDbl(value);
}

bool leagueFlag(const char* key)
{
    return leagueNumber(key) != 0;
}

}  // namespace LeagueValues
