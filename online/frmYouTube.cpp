/*
 * Plays videos in a single shared window: Open makes it if there is none, loads the video and
 * brings it forward.
 */
#include "online/frmYouTube.h"

#include <QCloseEvent>

QPointer<frmYouTube> frmYouTube::instance_;

frmYouTube::frmYouTube(QWidget* parent) : QtWebPageWindow(QString(), parent)
{
    setWindowTitle(presenter_.Caption());
}

void frmYouTube::Update(const QString& title, const QString& video)
{
    // Must come before Caption is read, since the presenter takes the new title here.
    const QUrl page = presenter_.Update(title, video);
    setWindowTitle(presenter_.Caption());
    Navigate(page);
}

frmYouTube* frmYouTube::Open(const QString& title, const QString& video)
{
    if (!instance_)
        instance_ = new frmYouTube;
    instance_->Update(title, video);
    instance_->Present();
    return instance_;
}

void frmYouTube::closeEvent(QCloseEvent* event)
{
    if (instance_ == this)
        instance_ = nullptr;
    QtWebPageWindow::closeEvent(event);
}
