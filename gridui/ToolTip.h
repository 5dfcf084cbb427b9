#pragma once

#include "gridui/ToolTipStyle.h"
#include "platform/runtime/Variant.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ToolTipWindows;

// One balloon tooltip bound to one control. It has a tip window from Init until it goes away; a
// new text replaces the window, so the platform never shows a stale one.
class ToolTip : public rt::Object {
public:
    explicit ToolTip(ToolTipWindows& windows);
    ~ToolTip() override;
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    // The style the balloon is painted with; empty takes the program's style.
    const ToolTipStyleRef& Style() const { return style_; }
    void SetStyle(ToolTipStyleRef style) { style_ = std::move(style); }

    // The program's own members: the control's name, the control and its tip window (0: none).
    void Init(QObject* control, const QString& text);
    const QString& Key() const { return key_; }
    QObject* Control() const { return control_; }
    int32_t TipHwnd() const { return tipHwnd_; }

private:
    void createWindow();
    void destroyWindow();

    ToolTipWindows& windows_;
    QString text_;
    ToolTipStyleRef style_;
    QString key_;
    QPointer<QObject> control_;
    int32_t tipHwnd_ = 0;
};
