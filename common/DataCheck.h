#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

namespace DataCheck {

// True when the entry is not a plain number (after telling the user so) or lies outside low..high.
bool IsInvalidNumber(const QString& entry, double low, double high);
// True for anything but an array with at least one element.
bool IsEmptyArray(const rt::Variant& array);
// Shows the text when it equals the command line's debug word exactly.
void DebugMessage(const QString& text);
// A trace box: the text in the platform's message box when the command line is the word.
void DebugMessage(const QString& word, const QString& text);
// Shows a trace text while the debug boxes are on (the command line "debug").
void DebugBox(const QString& text);

}  // namespace DataCheck
