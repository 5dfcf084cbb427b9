#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/xlsx/DocumentOpener.h"

// One part of a written .xlsx file as text, read back with unzip; empty when it is missing. The
// wait is generous (a busy machine); a part cut short by it would be no part at all.
inline QString XlsxPart(const QString& path, const QString& part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
    if (!unzip.waitForFinished(120000))
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Records the documents the program asks to open, answering as told; installed for its lifetime.
class RecordingDocumentOpener : public DocumentOpener {
public:
    explicit RecordingDocumentOpener(bool answer = true) : answer_(answer) { SetDocumentOpener(this); }
    ~RecordingDocumentOpener() override { SetDocumentOpener(nullptr); }

    bool OpenDocument(const QString& path) override
    {
        opened << path;
        return answer_;
    }

    QStringList opened;

private:
    bool answer_;
};
