#include "gridui/QtKeyState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

constexpr int32_t virtualShift = 0x10;
constexpr int32_t virtualControl = 0x11;
constexpr int32_t virtualAlt = 0x12;
constexpr int32_t virtualF1 = 0x70;
constexpr int32_t virtualF24 = 0x87;

}  // namespace

QtKeyState::QtKeyState()
{
    QCoreApplication::instance()->installEventFilter(this);
    SetKeyState(this);
}

QtKeyState::~QtKeyState()
{
    SetKeyState(nullptr);
}

bool QtKeyState::IsKeyDown(int32_t virtualKey) const
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    switch (virtualKey) {
    case virtualShift:
        return modifiers & Qt::ShiftModifier;
    case virtualControl:
        return modifiers & Qt::ControlModifier;
    case virtualAlt:
        return modifiers & Qt::AltModifier;
    default:
        break;
    }
    if (virtualKey >= virtualF1 && virtualKey <= virtualF24)
        return down_.contains(Qt::Key_F1 + (virtualKey - virtualF1));
    return false;
}

bool QtKeyState::eventFilter(QObject* watched, QEvent* event)
{
    // Every key event passes the filter once per receiver on its way up, so the set is only
    // updated, never counted.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F24) {
            if (event->type() == QEvent::KeyPress)
                down_.insert(key->key());
            else
                down_.remove(key->key());
        }
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        // A release while another program has the focus never reaches us.
        down_.clear();
    }
    return QObject::eventFilter(watched, event);
}
