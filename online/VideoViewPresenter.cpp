#include "online/VideoViewPresenter.h"

#include "online/OnlineHosts.h"

QUrl VideoViewPresenter::Update(const QString& title, const QString& video)
{
    caption_ = title;
    // The id comes from the downloaded database: encoded, it stays one path segment.
    return QUrl(OnlineHosts::VideoServiceAddress() + QStringLiteral("/embed/") +
                    QString::fromLatin1(QUrl::toPercentEncoding(video)) + QStringLiteral("?autoplay=1"));
}
