#pragma once

#include "common/Shared.h"

#include <QString>

#include <cstdint>

// The program's message box with the buttons and icons the setup screens use.
namespace SetupMessage {

enum Buttons : int32_t { OkOnly = 0, YesNoCancel = 3, YesNo = 4 };
enum Icon : int32_t { Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
inline constexpr int16_t Cancel = 2;
inline constexpr int16_t Yes = 6;
inline constexpr int16_t No = 7;

inline int16_t Show(const QString& prompt, Buttons buttons, Icon icon, const QString& title = {})
{
    return Shared::ShowMessage(prompt, buttons, title, {}, 0, icon);
}

}  // namespace SetupMessage
