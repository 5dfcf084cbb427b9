#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>

// A script file being written: every piece goes out in Windows-1252 followed by CR LF, without a
// byte-order mark. The text goes into a temporary file beside the target, and Commit replaces the
// target with it; a script left uncommitted (a failed command) leaves the previous file as it was.
// Failures raise rt::Error naming the file.
class ScriptFile {
public:
    explicit ScriptFile(const QString& path);
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    void Write(QStringView piece);
    // A piece whose fixed beginning, repeated from piece to piece, was encoded once (rt::ToAnsi).
    void Write(const QByteArray& ansiBeginning, QStringView rest);
    void Commit();

    const QString& Path() const { return path_; }

private:
    void flush();
    [[noreturn]] void fail();

    QString path_;
    QSaveFile file_;
    QByteArray pending_;  // written in large pieces: a script holds tens of thousands of statements
};
