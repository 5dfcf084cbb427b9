/*
 * Carries the three decimal-places settings as text between the setup pages and the league's
 * formatting dictionary. Load reads only the dictionary, so Save updates it along with the
 * Formatting table.
 */
#include "setup/LeagueFormatting.h"

#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "setup/SetupNumbers.h"

namespace LeagueFormatting {

namespace {

// The order fixes which Places entry belongs to which setting, in Load and Save alike.
const char* const keys[] = {"cheatsheetDollarPlaces", "projectionsDollarPlaces", "reportsDollarPlaces"};

}  // namespace

Places Load()
{
    Places places;
    kv::FastDicPtr dict = League().formattingDict();
    for (int k = 0; k < 3; ++k) {
        const QString key = QLatin1String(keys[k]);
        places[size_t(k)] = dict && dict.Exists(key) ? rt::CStr(dict.Item(key)) : QStringLiteral("0");
    }
    return places;
}

void Save(db::Database& db, const Places& places)
{
    kv::FastDicPtr dict = League().formattingDict();
    for (int k = 0; k < 3; ++k) {
        const QString key = QLatin1String(keys[k]);
        // Ties round to the even digit: 2.5 is stored as 2, 3.5 as 4.
        const int32_t digits = int32_t(rt::RoundHalfEven(SetupNumbers::numberOr0(places[size_t(k)])));
        if (dict) {
            if (dict.Exists(key))
                dict.Remove(key);
            dict.Add(key, rt::Variant(QString::number(digits)));
        }
        db.Execute(QStringLiteral("update Formatting set formatDigits=? where fieldName=?"), {digits, key});
    }
}

}  // namespace LeagueFormatting
