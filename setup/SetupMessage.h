#pragma once

#include "common/Shared.h"

#include <QString>

#include <cstdint>

// The program's message box with the buttons and icons the setup screens use.
namespace SetupMessage {

enum Buttons : int32_t { OkOnly = 0, YesNoCancel = 3, YesNo = Shared::vbYesNo };
enum Icon : int32_t {
    Critical = 16,
    Question = Shared::vbQuestion,
    Exclamation = Shared::vbExclamation,
    Information = Shared::vbInformation
};
inline constexpr int16_t Cancel = 2;
inline constexpr int16_t Yes = Shared::vbYes;
inline constexpr int16_t No = Shared::vbNo;

inline int16_t Show(const QString& prompt, Buttons buttons, Icon icon, const QString& title = {})
{
    return Shared::ShowMessage(prompt, buttons, title, {}, 0, icon);
}

}  // namespace SetupMessage
