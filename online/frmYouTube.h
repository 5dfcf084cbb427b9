#pragma once

#include "online/QtWebPageWindow.h"
#include "online/VideoViewPresenter.h"

#include <QPointer>

// "Instructional Video": one video in the video service's embedded player, under its title. The
// program keeps one at most; the next video plays in it.
class frmYouTube : public QtWebPageWindow {
    Q_OBJECT
public:
    explicit frmYouTube(QWidget* parent = nullptr);

    // Takes the title as caption and plays the video (the service's id of it).
    void Update(const QString& title, const QString& video);

    // A video item: the open view, else a new one; the video playing, in front and maximised.
    static frmYouTube* Open(const QString& title, const QString& video);
    // The open view, or nullptr once it has closed.
    static frmYouTube* Instance() { return instance_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    VideoViewPresenter presenter_;
    static QPointer<frmYouTube> instance_;
};
