#pragma once

#include "common/MessageService.h"

#include <QPointer>
#include <QWidget>

// The message service of the running program: the program's own box and the platform's standard
// box, owned by the main window once it exists.
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* owner = nullptr) : owner_(owner) {}

    void SetOwner(QWidget* owner) { owner_ = owner; }

    int16_t ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon) override;
    void SystemMessage(const QString& prompt, const QString& title) override;

private:
    QPointer<QWidget> owner_;
};
