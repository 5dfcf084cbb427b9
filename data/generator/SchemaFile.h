#pragma once

#include <QString>

// A schema file as one SQL text. A line ".read <file>" (the sqlite3 shell's include, so that the
// files also run there) is replaced by that file's text, read from the same folder.
namespace SchemaFile {

QString Read(const QString& path);

}  // namespace SchemaFile
