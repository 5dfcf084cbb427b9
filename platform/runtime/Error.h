#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace rt {

// Error numbers of the original runtime that callers test for or show.
enum ErrorNumber : int32_t {
    errInvalidCall = 5,
    errOverflow = 6,
    errSubscript = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errFileNotFound = 53,
    errInvalidPattern = 93,
    errInvalidUseOfNull = 94,
    errInvalidProperty = 380,
    errDuplicateKey = 457,
};

// Base of the numbers that components add their own error codes to.
constexpr int32_t vbObjectError = int32_t(0x80040000);

// The one exception type of the platform layer: a message, a number and a source, plus the last
// system error (errno) when the failure came from the operating system.
class Error : public std::exception {
public:
    Error(int32_t number, QString description, QString source = {}, int32_t lastSystemError = 0);

    int32_t number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    int32_t lastSystemError() const { return lastSystemError_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int32_t number_;
    QString description_;
    QString source_;
    int32_t lastSystemError_;
    std::string what_;
};

// The runtime's own text for a number ("Overflow", "Type mismatch", ...).
QString DefaultErrorText(int32_t number);

// Throws Error with the number's own text when no description is given.
[[noreturn]] void Raise(int32_t number, QString description = {}, QString source = {});

}  // namespace rt
