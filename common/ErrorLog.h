#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

namespace rt {
class Error;
}

// The error log "err.txt" of the data folder. The valuation steps of the same module live with the
// valuation, the edition's site constants in common/EditionSite.h.
namespace Calculations {

// Appends one record to "err.txt" in the data folder. Called inside a catch block it records the
// error being handled (rt::Error: description, last system error, source, number); elsewhere
// number 0 and empty texts. Never throws: a record the log cannot take goes to standard error and
// is written before the next record the log takes.
void WriteErrorLog(const QString& message) noexcept;
void WriteErrorLog(const QString& message, const rt::Error& error) noexcept;

// The record's text, lines ended by CRLF, for the given time and error (nullptr for none).
QString ErrorLogRecord(const QString& message, const rt::Error* error, rt::Date now);

// The program's version as the log writes it ("1.8.23").
QString VersionText();

}  // namespace Calculations
