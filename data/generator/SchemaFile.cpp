/*
 * Reads a schema file and splices in the files it includes by calling itself, so nested includes
 * are found relative to the file that names them, and a file that cannot be opened at any depth
 * raises an error.
 */
#include "data/generator/SchemaFile.h"

#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SchemaFile {

QString Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        rt::Raise(rt::errFileNotFound, QStringLiteral("Schema file not found: ") + path, QStringLiteral("SchemaFile"));
    const QDir folder = QFileInfo(path).dir();
    QString text;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // An indented include does not match and stays in the text.
        if (line.startsWith(QLatin1String(".read ")))
            text += Read(folder.filePath(line.mid(6).trimmed()));
        else
            text += line + u'\n';
    }
    return text;
}

}  // namespace SchemaFile
