#include "common/DatabaseSettings.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"

DatabaseSettings gDatabaseSettings;

QString DatabaseSettings::GetDatbaseDate() const
{
    // The query formats the date already; formatting its text a second time would change nothing.
    rt::Variant value =
        GenericDb::QueryValue(gLeagueDb, QStringLiteral("select format(asOfDate, 'mm/dd/yyyy') from DatabaseVersion"));
    QString text = value.isNull() ? QString() : rt::CStr(value);
    return text.isEmpty() ? QStringLiteral("Not set") : text;
}
