#pragma once

#include "shell/MdiChild.h"

#include <QByteArray>
#include <QUrl>
#include <QWidget>

class QtWebBrowser;

// A child window of the main window's workspace that shows one web page in its browser
// ("webBrowser"), which fills the window whatever its size.
class QtWebPageWindow : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit QtWebPageWindow(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const override { return windowTitle(); }
    QWidget* browser() const;

protected:
    // Loads the page; a non-empty authorization goes with the request as its Authorization header.
    void Navigate(const QUrl& url, const QByteArray& authorization = {});
    // Shown, in front and maximised.
    void Present();

private:
    QtWebBrowser* webBrowser_;
};
