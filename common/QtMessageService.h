#pragma once

#include "common/MessageService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>

// The message service of the running program: the program's own box and the platform's standard
// box, owned by the main window once it exists.
class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* owner = nullptr) : owner_(owner) {}

    void SetOwner(QWidget* owner) { owner_ = owner; }

    int16_t ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon) override;
    void SystemMessage(const QString& prompt, const QString& title) override;
    void ShowMessageLater(const QString& prompt, const QString& title) override;

private:
    struct Waiting {
        QString prompt;
        QString title;
    };
    void showWaiting();

    QPointer<QWidget> owner_;
    QObject queue_;
    // The boxes for later, the one open first; a prompt leaves once its box is closed.
    std::deque<Waiting> waiting_;
};
