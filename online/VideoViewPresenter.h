#pragma once

#include <QString>
#include <QUrl>

// The instructional video view: its caption and the video service's embedded player page of the
// video it shows.
class VideoViewPresenter {
public:
    // "Instructional Video" until the first Update, then the video's title.
    const QString& Caption() const { return caption_; }
    // Takes the title as caption and gives the page that plays the video (the service's id of it).
    QUrl Update(const QString& title, const QString& video);

private:
    QString caption_ = QStringLiteral("Instructional Video");
};
