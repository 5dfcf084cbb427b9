/*
 * Builds the exception that carries a runtime error and supplies its text. Raise fills an empty
 * description from DefaultErrorText and throws, so a caller can pass the number alone; the system
 * error then stays 0. Code that has an errno to report constructs Error directly.
 */
#include "platform/runtime/Error.h"

namespace rt {

// what_ is made from the member because the parameter has been moved from by then; this relies on
// description_ being declared before what_.
Error::Error(int32_t number, QString description, QString source, int32_t lastSystemError)
    : number_(number),
      description_(std::move(description)),
      source_(std::move(source)),
      lastSystemError_(lastSystemError),
      what_(description_.toStdString())
{
}

QString DefaultErrorText(int32_t number)
{
    switch (number) {
    case errInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case errOverflow: return QStringLiteral("Overflow");
    case errSubscript: return QStringLiteral("Subscript out of range");
    case errDivisionByZero: return QStringLiteral("Division by zero");
    case errTypeMismatch: return QStringLiteral("Type mismatch");
    case errFileNotFound: return QStringLiteral("File not found");
    case errInvalidPattern: return QStringLiteral("Invalid pattern string");
    case errInvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case errInvalidProperty: return QStringLiteral("Invalid property value");
    case errDuplicateKey: return QStringLiteral("This key is already associated with an element of this collection");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(int32_t number, QString description, QString source)
{
    if (description.isEmpty())
        description = DefaultErrorText(number);
    throw Error(number, std::move(description), std::move(source));
}

}  // namespace rt
