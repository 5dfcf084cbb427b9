#pragma once

#include <QString>

#include <cstdint>

// The seam between the logic and the message windows: the program's own message box and the
// platform's plain message box. The application installs the Qt implementation; tests install a
// scripted one (tests/support/ScriptedMessageService.h).
class MessageService {
public:
    virtual ~MessageService() = default;

    // The program's message box: buttons from style AND 7, icon 16/32/48/64 or none; returns the
    // result code of the pressed button (1 OK ... 7 No), or 0 when the box was closed.
    virtual int16_t ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon) = 0;

    // The platform's standard message box with an OK button, for low-level diagnostics.
    virtual void SystemMessage(const QString& prompt, const QString& title) = 0;

    // The program's message box with an OK button, opened once the event being handled is done:
    // for what a window's show or paint work finds, where a box would re-enter the widgets being
    // shown. Such boxes open one after another; a prompt that waits or is open is not queued
    // again. A service without windows shows it at once.
    virtual void ShowMessageLater(const QString& prompt, const QString& title);
};

// The installed service; a headless default that answers 0 and shows nothing until one is set.
MessageService& Messages();
// Installs a service (not owned); nullptr restores the headless default.
void SetMessageService(MessageService* service);
