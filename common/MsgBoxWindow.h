#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

// What the message-box presenter needs of the window it lays out and shows. Sizes are in twips.
class MsgBoxWindow {
public:
    virtual ~MsgBoxWindow() = default;

    // The auto-sized message label: its natural size when wrapWidth is 0, else the size of the
    // text wrapped at wrapWidth (the width returned is wrapWidth).
    virtual QSize MeasureMessage(const QString& text, int wrapWidth) = 0;
    virtual int ScreenWidth() = 0;
    // The width the window's title bar needs for the caption beside its buttons; 0 for none.
    virtual int MeasureCaption(const QString& caption)
    {
        (void)caption;
        return 0;
    }
    // Shows the arranged box modally and returns once a button or the close button has ended it.
    virtual void ShowModal() = 0;
    // The platform's standard message box: the fallback when the box itself fails.
    virtual int16_t SystemBox(const QString& prompt, int32_t style, const QString& title) = 0;
};
