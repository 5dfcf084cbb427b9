/*
 * Composes the print title from the site name and the database date as they stand at the call.
 */
#include "reports/SheetPrintJob.h"

#include "common/DatabaseSettings.h"
#include "common/EditionSite.h"

QString CheatsheetPrintTitle()
{
    return QStringLiteral("Quorvantel ") + gSiteName + QStringLiteral(" cheatsheet, database date: ") +
           gDatabaseSettings.GetDatbaseDate();
}
