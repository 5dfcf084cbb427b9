/*
 * Loads the browser library at the first Create, keeps its entry function for the later ones, and
 * looks in the set folder or else beside the program.
 */
#include "online/QtWebBrowser.h"

#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

constexpr int32_t errCantCreateObject = 429;

using CreateFunction = QtWebBrowser* (*)(QWidget*);

struct BrowserLibrary {
    QString folder;
    // Never unloaded: the engine's threads run its code until the program ends.
    QLibrary library;
    CreateFunction create = nullptr;
};

BrowserLibrary& state()
{
    // Made at the first use, so SetFolder works however early it is called.
    static BrowserLibrary library;
    return library;
}

CreateFunction loaded()
{
    BrowserLibrary& browser = state();
    if (browser.create)
        return browser.create;
    const QString folder = browser.folder.isEmpty() ? QCoreApplication::applicationDirPath() : browser.folder;
    browser.library.setFileName(folder + u'/' + QLatin1StringView(QtWebBrowser::LibraryFileName));
    if (!browser.library.load())
        rt::Raise(errCantCreateObject, QStringLiteral("The web browser cannot be loaded: ") + browser.library.errorString(),
                  QStringLiteral("tolvern_browser"));
    browser.create = reinterpret_cast<CreateFunction>(browser.library.resolve(QtWebBrowser::CreateEntry));
    // A library without the entry leaves create null, so the next Create tries again.
    if (!browser.create)
        rt::Raise(errCantCreateObject,
                  QStringLiteral("The web browser cannot be loaded: %1 is not the browser library").arg(browser.library.fileName()),
                  QStringLiteral("tolvern_browser"));
    return browser.create;
}

}  // namespace

QtWebBrowser* QtWebBrowser::Create(QWidget* parent)
{
    // loaded() raises an error rather than returning null, so its result can be called at once.
    return loaded()(parent);
}

void QtWebBrowser::SetFolder(const QString& folder)
{
    state().folder = folder;
}
