/*
 * Tries the documents folder and then the home folder, and returns the first that exists as a
 * directory and is not the root, as a cleaned absolute path.
 */
#include "common/MyDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace MyDocuments {

QString GetMyDocumentsFolder()
{
    const QString candidates[] = {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()};
    for (const QString& folder : candidates) {
        QFileInfo info(folder);
        // Qt answers an empty string when it cannot determine the location.
        if (!folder.isEmpty() && info.isDir() && !QDir(folder).isRoot())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return QString();
}

}  // namespace MyDocuments
