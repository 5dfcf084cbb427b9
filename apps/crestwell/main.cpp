#include "common/QtMessageService.h"
#include "common/SettingsStore.h"
#include "common/UserSettingsStore.h"
#include "tools/export/frmCrestwell.h"

#include <QApplication>

// The operator's export tool: one window, and the program ends when it is closed. It reads the
// databases beside it and keeps its own settings.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Crestwell"));

    UserSettingsStore settings;
    SetSettingsStore(&settings);
    QtMessageService messages;
    SetMessageService(&messages);

    frmCrestwell window(QCoreApplication::applicationDirPath());
    messages.SetOwner(&window);
    window.show();

    const int result = QApplication::exec();
    SetMessageService(nullptr);
    SetSettingsStore(nullptr);
    return result;
}
