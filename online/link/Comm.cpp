/*
 * Holds the link's shared state in globals and answers questions about it, along with the site
 * address and time stamps.
 */
#include "online/link/Comm.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"

#include <QDateTime>

bool gLinkUsed = false;
int16_t gLastSyncedPick = 0;
bool gLinkDraftActive = false;

namespace Comm {

bool IsLinkRunning()
{
    // The file's existence is the whole test; neither its content nor the globals above are
    // consulted.
    return gFileSystem.FileExists(AppDefaults().dataPath() + QStringLiteral("/commlock.txt"));
}

bool IsDraftInProgress()
{
    return gLinkDraftActive;
}

int16_t GetLastSyncedPick(int32_t)
{
    return gLastSyncedPick;
}

QString FantasySiteAddress()
{
    return Edition::IsBaseball() ? QStringLiteral("https://baseball.fantasysports.yahoo.com")
                                 : QStringLiteral("https://football.fantasysports.yahoo.com");
}

QString GetNowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace Comm
