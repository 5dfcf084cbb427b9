#include "common/QtMessageService.h"

#include "common/frmMsgBox.h"

int16_t QtMessageService::ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon)
{
    frmMsgBox box(owner_);
    return box.Display(prompt, style, title, {}, 0, icon);
}

void QtMessageService::SystemMessage(const QString& prompt, const QString& title)
{
    frmMsgBox::SystemBox(owner_, prompt, 0, title);
}
