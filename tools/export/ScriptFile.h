#pragma once

#include <QSaveFile>
#include <QString>

// A script file being written: every piece goes out in Windows-1252 followed by CR LF, without a
// byte-order mark. The text goes into a temporary file beside the target, and Commit replaces the
// target with it; a script left uncommitted (a failed command) leaves the previous file as it was.
// Failures raise rt::Error naming the file.
class ScriptFile {
public:
    explicit ScriptFile(const QString& path);
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    void Write(const QString& piece);
    void Commit();

    const QString& Path() const { return path_; }

private:
    [[noreturn]] void fail();

    QString path_;
    QSaveFile file_;
};
