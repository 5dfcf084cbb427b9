#include "online/QtWebPageWindow.h"

#include "shell/QtWorkspace.h"

#include <QVBoxLayout>
#include <QWebEngineHttpRequest>
#include <QWebEngineView>

QtWebPageWindow::QtWebPageWindow(const QString& caption, QWidget* parent)
    : QWidget(parent), webBrowser_(new QWebEngineView(this))
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    webBrowser_->setObjectName(QStringLiteral("webBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webBrowser_);
    // Into the workspace before the first page: the browser is not moved to another parent later.
    QtWorkspace::Place(this);
}

void QtWebPageWindow::Navigate(const QUrl& url, const QByteArray& authorization)
{
    QWebEngineHttpRequest request(url);
    if (!authorization.isEmpty())
        request.setHeader(QByteArrayLiteral("Authorization"), authorization);
    webBrowser_->load(request);
}

void QtWebPageWindow::Present()
{
    QtWorkspace::Show(this);
    QtWorkspace::BringToFront(this);
    if (!QtWorkspace::IsMaximized(this))
        QtWorkspace::Maximize(this);
}
