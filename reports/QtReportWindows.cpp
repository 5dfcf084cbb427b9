#include "reports/QtReportWindows.h"

#include "common/Edition.h"
#include "common/Shared.h"
#include "reports/frmCheatsheet.h"
#include "reports/frmFBCheatsheet.h"
#include "reports/frmPlayerWeeklyPoints.h"
#include "reports/frmSos.h"
#include "reports/frmWeeklyPointsFantasyTeams.h"
#include "shell/CommandRegistry.h"
#include "shell/LoggedCall.h"
#include "shell/MdiChild.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace QtReportWindows {

namespace {

constexpr int informationIcon = 64;

MdiChild* activeChild()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* area = top->findChild<QMdiArea*>())
            if (QMdiSubWindow* active = area->activeSubWindow())
                return dynamic_cast<MdiChild*>(active->widget());
    return nullptr;
}

void openCheatsheet(bool condensed)
{
    if (Edition::IsBaseball())
        frmCheatsheet::Open();
    else
        frmFBCheatsheet::Open(condensed);
}

}  // namespace

bool ExportActive(MdiChild* child)
{
    bool exported = false;
    RunLogged(QStringLiteral("Export to Excel"), [&] { exported = child && child->DisplayInExcel(); });
    if (!exported)
        Shared::ShowMessage(QStringLiteral("This screen can't be exported to Excel"), 0, QString(), QString(), 0,
                            informationIcon);
    return exported;
}

void ExportActiveCheatsheet(MdiChild* child)
{
    if (child && child->Caption() == QStringLiteral("Cheatsheet"))
        RunLogged(QStringLiteral("Export Cheatsheet to Excel"), [child] { child->DisplayInExcel(); });
}

void UnloadWeeklyWindows()
{
    if (frmPlayerWeeklyPoints* weekly = frmPlayerWeeklyPoints::Instance())
        weekly->close();
    if (frmWeeklyPointsFantasyTeams* teams = frmWeeklyPointsFantasyTeams::Instance())
        teams->close();
}

void Register()
{
    CommandRegistry::Register(150, [](CommandControl&) { openCheatsheet(false); });
    CommandRegistry::Register(241, [](CommandControl&) { openCheatsheet(true); });
    CommandRegistry::Register(145, [](CommandControl&) { ExportActive(activeChild()); });
    CommandRegistry::Register(204, [](CommandControl&) { ExportActiveCheatsheet(activeChild()); });
    if (Edition::IsBaseball())
        return;
    CommandRegistry::Register(232, [](CommandControl&) { frmSos::Open(); });
    CommandRegistry::Register(233, [](CommandControl&) { frmPlayerWeeklyPoints::Open(); });
    CommandRegistry::Register(234, [](CommandControl&) { frmWeeklyPointsFantasyTeams::Open(); });
}

}  // namespace QtReportWindows
