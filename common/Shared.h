#pragma once

#include <QString>

#include <cstdint>

namespace Shared {

// The caption of every message box that is given no title of its own.
inline const QString ProgramTitle = QStringLiteral("Quorvantel");

// The message box's button sets, icons and answers that callers name.
constexpr int32_t vbYesNo = 4;
constexpr int32_t vbQuestion = 32;
constexpr int32_t vbExclamation = 48;
constexpr int32_t vbInformation = 64;
constexpr int16_t vbYes = 6;
constexpr int16_t vbNo = 7;

// The program's message box: buttons from style AND 7 (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel), icon 16 critical, 32 question, 48 exclamation,
// 64 information or none. Returns 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, or 0
// when the box was closed without an answer. The help file, its context and the auto-hide flag
// are accepted for the callers' sake; the box does not use them.
int16_t ShowMessage(const QString& prompt, int32_t style = 0, const QString& title = {},
                    const QString& helpFile = {}, int32_t helpContext = 0, int32_t icon = 0,
                    bool autoHide = false);

int16_t MaxInt(int16_t a, int16_t b);
int16_t MinInt(int16_t a, int16_t b);
double MinDouble(double a, double b);

}  // namespace Shared
