#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWidget>

// The browser of the web page windows. Qt's web engine is large and slow to load, so the browser is
// made by a library of its own in the program's folder, loaded when the first page window opens and
// kept for the rest of the run.
class QtWebBrowser : public QWidget {
public:
    using QWidget::QWidget;

    // Loads the page; a non-empty authorization goes with the request as its Authorization header.
    virtual void Load(const QUrl& url, const QByteArray& authorization) = 0;

    static constexpr const char* LibraryFileName = "libtolvern_browser.so";
    // The library's one entry: QtWebBrowser* CreateWebBrowser(QWidget* parent).
    static constexpr const char* CreateEntry = "CreateWebBrowser";

    // A new browser in parent. Raises error 429 when the library cannot be loaded: the command that
    // opened the page fails, the program goes on.
    static QtWebBrowser* Create(QWidget* parent);
    // Where the library is looked for, until it is loaded; by default the running program's folder.
    static void SetFolder(const QString& folder);
};
