#include "reports/SheetPrintJob.h"

#include "common/Calculations.h"
#include "common/DatabaseSettings.h"

QString CheatsheetPrintTitle()
{
    return QStringLiteral("Quorvantel ") + gSiteName + QStringLiteral(" cheatsheet, database date: ") +
           gDatabaseSettings.GetDatbaseDate();
}
