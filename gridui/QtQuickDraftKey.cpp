/*
 * Watches key presses across the whole application and toggles Quick Draft for F2 pressed in one
 * window or its child widgets.
 */
#include "gridui/QtQuickDraftKey.h"

#include "gridui/QuickDraft.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

QtQuickDraftKey::QtQuickDraftKey(QWidget* window) : QObject(window), window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool QtQuickDraftKey::eventFilter(QObject* watched, QEvent* event)
{
    // Receivers that are not widgets are passed over, which also makes the cast to QWidget below
    // valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    if (key->key() != Qt::Key_F2 || key->isAutoRepeat() || (widget != window_ && !window_->isAncestorOf(widget)))
        return false;
    // The address alone is not enough: a later event may be allocated at the same one, so the
    // timestamp must match too. The stored pointer is compared, not dereferenced.
    if (key == lastPress_ && key->timestamp() == lastPressTime_)
        return false;
    lastPress_ = key;
    lastPressTime_ = key->timestamp();
    GuiUtility::ToggleQuickDraft();
    return false;
}
