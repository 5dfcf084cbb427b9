#include "online/QtWebViews.h"

#include "online/frmViewUpdates.h"
#include "online/frmYouTube.h"
#include "shell/CommandRegistry.h"
#include "shell/StoredReports.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

namespace QtWebViews {

void PrepareEngine()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine comes with the browser library after the application object: it shares its
    // OpenGL contexts with the application's, which only an application made knowing it gives.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void Register()
{
    CommandRegistry::Register(250, [](CommandControl&) { frmViewUpdates::Open(); });
    StoredReports::SetVideoPlayer([](const QString& title, const QString& video) { frmYouTube::Open(title, video); });
}

}  // namespace QtWebViews
