/*
 * Builds a text record for a message and the error behind it, and appends it to the log in the
 * data folder. Both WriteErrorLog forms end in appendToLog, which keeps records the file did not
 * take in memory and puts them before the next one. Since the writers are noexcept, each catches
 * everything itself; an escaping exception would end the program.
 */
#include "common/ErrorLog.h"

#include "common/ProgramGlobals.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

#include <QFile>

#include <cstdio>
#include <exception>

namespace Calculations {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The records a log could not take (a full disk), written before the next record it takes; a
// bounded few, those of its own file only.
struct HeldRecords {
    // The path the waiting text belongs to; when the data folder changes, that text is dropped.
    QString file;
    QString text;
};
HeldRecords& held()
{
    static HeldRecords records;
    return records;
}
// Counted in characters: with 65,000 waiting, a record of 600 would pass the limit of 65,536 and
// goes to standard error only.
constexpr qsizetype mostHeld = 64 * 1024;

void appendToLog(const QString& record) noexcept
{
    try {
        const QString path = gDataFolder + QStringLiteral("/err.txt");
        HeldRecords& waiting = held();
        if (waiting.file != path)
            waiting = {path, QString()};
        // Unbuffered, so a full disk shows in the count write returns and not only when the file
        // closes.
        QFile file(path);
        if (!gDataFolder.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            // The length before the write, to cut the file back to if only part of the text gets
            // in.
            const qint64 size = file.size();
            const QByteArray text = rt::ToAnsi(waiting.text + record);
            if (file.write(text) == text.size()) {
                waiting.text.clear();
                return;
            }
            // No part of a record the disk took only partly: it comes whole with the next.
            file.resize(size);
        }
        std::fputs(record.toLocal8Bit().constData(), stderr);
        if (!gDataFolder.isEmpty() && waiting.text.size() + record.size() <= mostHeld)
            waiting.text += record;
    } catch (...) {
        std::fputs("err.txt: the record could not be written\n", stderr);
    }
}

}  // namespace

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(TOLVERN_VERSION_MAJOR).arg(TOLVERN_VERSION_MINOR).arg(TOLVERN_VERSION_PATCH);
}

// The lines are the same with or without an error, which only changes their values.
QString ErrorLogRecord(const QString& message, const rt::Error* error, rt::Date now)
{
    QString record;
    record += QStringLiteral("Log date/time: ") + rt::Format(rt::Variant(now), u"mm/dd/yyyy hh:mm:ss AMPM") + kCrLf;
    record += QStringLiteral("Version: ") + VersionText() + kCrLf;
    record += QStringLiteral("Msg: ") + message + kCrLf;
    record += QStringLiteral("Err.Description: ") + (error ? error->description() : QString()) + kCrLf;
    record += QStringLiteral("Err.LastDllError: ") + QString::number(error ? error->lastSystemError() : 0) + kCrLf;
    record += QStringLiteral("Err.Source: ") + (error ? error->source() : QString()) + kCrLf;
    record += QStringLiteral("Err.Number: ") + QString::number(error ? error->number() : 0) + kCrLf;
    record += QString(84, u'-') + kCrLf;
    return record;
}

void WriteErrorLog(const QString& message, const rt::Error& error) noexcept
{
    try {
        appendToLog(ErrorLogRecord(message, &error, rt::Now()));
    } catch (...) {
        std::fputs("err.txt: the record could not be built\n", stderr);
    }
}

void WriteErrorLog(const QString& message) noexcept
{
    try {
        // Null outside a catch block, which leads to the plain record at the end.
        if (std::exception_ptr current = std::current_exception()) {
            try {
                // Rethrowing is how the type of the current exception is found. rt::Error comes
                // first, so its source and number are kept; a std::exception gives only its what()
                // text, with number 0.
                std::rethrow_exception(current);
            } catch (const rt::Error& e) {
                WriteErrorLog(message, e);
                // Without this return the plain record below would be written as well.
                return;
            } catch (const std::exception& e) {
                WriteErrorLog(message, rt::Error(0, QString::fromLocal8Bit(e.what())));
                return;
            } catch (...) {
                // Nothing else carries a description or number to record.
            }
        }
        appendToLog(ErrorLogRecord(message, nullptr, rt::Now()));
    } catch (...) {
        std::fputs("err.txt: the record could not be built\n", stderr);
    }
}

}  // namespace Calculations
