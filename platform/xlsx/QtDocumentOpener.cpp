#include "platform/xlsx/QtDocumentOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// An address with its scheme (a web page, a "file://" address) opens as it stands.
QUrl urlOf(const QString& path)
{
    return path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path);
}

}  // namespace

QtDocumentOpener::QtDocumentOpener()
{
    SetDocumentOpener(this);
}

QtDocumentOpener::~QtDocumentOpener()
{
    SetDocumentOpener(nullptr);
}

bool QtDocumentOpener::OpenDocument(const QString& path)
{
    const QUrl url = urlOf(path);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return QProcess::startDetached(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
}
