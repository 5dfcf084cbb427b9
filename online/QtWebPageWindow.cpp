/*
 * Builds a workspace window around one browser and leaves loading and showing to derived classes,
 * through Navigate and Present.
 */
#include "online/QtWebPageWindow.h"

#include "online/QtWebBrowser.h"
#include "shell/QtWorkspace.h"

#include <QVBoxLayout>

// If Create raises its error, no window comes into being.
QtWebPageWindow::QtWebPageWindow(const QString& caption, QWidget* parent)
    : QWidget(parent), webBrowser_(QtWebBrowser::Create(this))
{
    setWindowTitle(caption);
    // Closing deletes the window and with it the browser, its child, so a pointer from browser()
    // ends there.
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
    webBrowser_->Load(url, authorization);
}

QWidget* QtWebPageWindow::browser() const
{
    return webBrowser_;
}

void QtWebPageWindow::Present()
{
    QtWorkspace::Show(this);
    QtWorkspace::BringToFront(this);
    if (!QtWorkspace::IsMaximized(this))
        QtWorkspace::Maximize(this);
}
