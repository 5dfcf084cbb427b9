/*
 * Asks where to write a player table and writes it there as text, or hands a spreadsheet export to
 * the active window. The window exports run inside RunLogged, so an exception from the window is
 * logged and goes no further.
 */
#include "shell/Exports.h"

#include "common/ErrorLog.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/LoggedCall.h"
#include "shell/MdiChild.h"
#include "shell/ShellDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace Exports {

void ExportPlayerTypeText(ShellDialogs& dialogs, int16_t playerType, const QString& defaultName)
{
    // The dialog opens in the data folder, beside the league's other files.
    const QString proposed = gDataFolder.isEmpty() ? defaultName : QDir(gDataFolder).filePath(defaultName);
    const QString chosen = dialogs.SaveFileName(QStringLiteral("Tab Separated Text (*.txt)"), proposed);
    if (chosen.isEmpty())
        return;
    PlayerModule::PlayerTable(playerType).DumpToFile(WithTextSuffix(chosen));
}

QString WithTextSuffix(const QString& fileName)
{
    // The suffix is what follows the last dot: "league" becomes "league.txt", while "league.v2"
    // already has one and stays.
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + QStringLiteral(".txt") : fileName;
}

void ExportActiveFormToExcel(MdiChild* active)
{
    // Stays false when there is no window, when it declines and when its export throws, so all
    // three end in the message.
    bool exported = false;
    RunLogged(QStringLiteral("Export to Excel"), [&] { exported = active && active->DisplayInExcel(); });
    if (!exported)
        Shared::ShowMessage(QStringLiteral("This screen can't be exported to Excel"), 0, {}, {}, 0, Shared::vbInformation);
}

void ExportCheatsheetToExcel(MdiChild* active)
{
    if (active && active->Caption() == QLatin1String("Cheatsheet"))
        RunLogged(QStringLiteral("Export Cheatsheet to Excel"), [active] { active->DisplayInExcel(); });
}

}  // namespace Exports
