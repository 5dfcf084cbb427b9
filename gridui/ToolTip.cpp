/*
 * Ties a tooltip's text and control to a tip window, which Init creates, SetText replaces and the
 * destructor destroys.
 */
#include "gridui/ToolTip.h"

#include "gridui/ToolTipWindows.h"
#include "platform/runtime/Error.h"

ToolTip::ToolTip(ToolTipWindows& windows) : windows_(windows) {}

ToolTip::~ToolTip()
{
    destroyWindow();
}

void ToolTip::Init(QObject* control, const QString& text)
{
    // A control without a name cannot be found again in its collection.
    if (!control || control->objectName().isEmpty())
        throw rt::Error(5, QStringLiteral("Invalid procedure call or argument"));
    key_ = control->objectName();
    control_ = control;
    text_ = text;
    // Comes last because creating the window hands out this object, and QtToolTipWindows reads
    // Control() during the call.
    createWindow();
}

void ToolTip::SetText(const QString& text)
{
    if (text == text_)
        return;
    // The old window must go before createWindow overwrites its handle.
    destroyWindow();
    text_ = text;
    createWindow();
}

void ToolTip::createWindow()
{
    tipHwnd_ = windows_.CreateToolTipWindow(*this);
}

void ToolTip::destroyWindow()
{
    if (tipHwnd_ <= 0)
        return;
    windows_.DestroyToolTipWindow(tipHwnd_);
    // Marks the window as gone, so another call does nothing.
    tipHwnd_ = 0;
}
