/*
 * Builds the About box's display strings from the edition, version and database globals, and works
 * out separately where the box goes, without touching a widget.
 */
#include "shell/AboutPresenter.h"

#include "common/DatabaseSettings.h"
#include "common/Edition.h"
#include "common/EditionSite.h"
#include "common/ErrorLog.h"
#include "shell/MainFormPresenter.h"

namespace AboutPresenter {

AboutTexts Load()
{
    AboutTexts texts;
    texts.database = QStringLiteral("Database last updated on: ") + gDatabaseSettings.GetDatbaseDate();
    texts.dbVersion = QStringLiteral("Database Version: ") + QString::number(gDbVersion);
    texts.version = QStringLiteral("Version ") + Calculations::VersionText();
    texts.baseball = Edition::IsBaseball();
    const QString site = texts.baseball ? QStringLiteral("TolvernBaseball.com") : QStringLiteral("TolvernFootball.com");
    texts.who = site + QStringLiteral(": Quorvantel ") + Edition::SeasonText();
    texts.caption = gEditionCaption;
    return texts;
}

int CentredLeft(int mainLeft, int mainWidth, int aboutWidth)
{
    // Each half is cut to an integer separately: 100, 801 and 300 give 100 + 400 - 150 = 350. A
    // box wider than the main window starts left of it.
    return mainLeft + mainWidth / 2 - aboutWidth / 2;
}

}  // namespace AboutPresenter
