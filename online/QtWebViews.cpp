#include "online/QtWebViews.h"

#include "online/frmViewUpdates.h"
#include "online/frmYouTube.h"
#include "shell/CommandRegistry.h"
#include "shell/StoredReports.h"

namespace QtWebViews {

void Register()
{
    CommandRegistry::Register(250, [](CommandControl&) { frmViewUpdates::Open(); });
    StoredReports::SetVideoPlayer([](const QString& title, const QString& video) { frmYouTube::Open(title, video); });
}

}  // namespace QtWebViews
