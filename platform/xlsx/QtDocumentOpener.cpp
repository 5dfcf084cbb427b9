#include "platform/xlsx/QtDocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool QtDocumentOpener::OpenDocument(const QString& path)
{
    // An address with its scheme (a web page, a "file://" address) opens as it stands.
    const QUrl url = path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path);
    return QDesktopServices::openUrl(url);
}
