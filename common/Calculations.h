#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

namespace rt {
class Error;
}

// The error log and the edition constants. The valuation engine's procedures of the same module
// live with the valuation engine.
namespace Calculations {

// Appends one record to "err.txt" in the data folder. Called inside a catch block it records the
// error being handled (rt::Error: description, last system error, source, number); elsewhere
// number 0 and empty texts. Never throws: a log that cannot be written goes to standard error.
void WriteErrorLog(const QString& message) noexcept;
void WriteErrorLog(const QString& message, const rt::Error& error) noexcept;

// The record's text, lines ended by CRLF, for the given time and error (nullptr for none).
QString ErrorLogRecord(const QString& message, const rt::Error* error, rt::Date now);

// The program's version as the log writes it ("1.8.23").
QString VersionText();

// Sets gSitePath, gSiteName and gEditionCaption for the running edition; the argument is not read.
void SetEditionConstants(const QString& sport);
// The running edition's caption: its site's display name, "Quorvantel" and this year. The start-up
// league chooser shows it before the main window sets the constants.
QString EditionCaption();

}  // namespace Calculations

extern QString gSitePath;
extern QString gSiteName;
extern QString gEditionCaption;
