#include "online/QtWebViews.h"

#include "online/frmViewUpdates.h"
#include "online/frmYouTube.h"
#include "shell/CommandRegistry.h"
#include "shell/StoredReports.h"

#include <QtGlobal>

#include <unistd.h>

namespace QtWebViews {

void PrepareEngine()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void Register()
{
    CommandRegistry::Register(250, [](CommandControl&) { frmViewUpdates::Open(); });
    StoredReports::SetVideoPlayer([](const QString& title, const QString& video) { frmYouTube::Open(title, video); });
}

}  // namespace QtWebViews
