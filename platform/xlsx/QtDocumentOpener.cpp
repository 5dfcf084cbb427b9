#include "platform/xlsx/QtDocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool QtDocumentOpener::OpenDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
