/*
 * Shows a box at once, or queues it to open from the event loop after the caller has returned.
 */
#include "common/QtMessageService.h"

#include "common/frmMsgBox.h"

#include <QTimer>

int16_t QtMessageService::ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon)
{
    frmMsgBox box(owner_);
    return box.Display(prompt, style, title, {}, 0, icon);
}

void QtMessageService::SystemMessage(const QString& prompt, const QString& title)
{
    frmMsgBox::SystemBox(owner_, prompt, 0, title);
}

void QtMessageService::ShowMessageLater(const QString& prompt, const QString& title)
{
    // Only prompts are compared, so the same text under another title is dropped too, even while
    // its box is open.
    for (const Waiting& waiting : waiting_)
        if (waiting.prompt == prompt)
            return;
    waiting_.push_back({prompt, title});
    // Only the first entry sets a timer; showWaiting sets the next one for as long as entries
    // remain.
    if (waiting_.size() == 1)
        QTimer::singleShot(0, &queue_, [this] { showWaiting(); });
}

void QtMessageService::showWaiting()
{
    // One box at a time: the next opens once this one is closed, not from inside its event loop.
    const Waiting first = waiting_.front();
    ShowMessage(first.prompt, 0, first.title, 0);
    waiting_.pop_front();
    if (!waiting_.empty())
        QTimer::singleShot(0, &queue_, [this] { showWaiting(); });
}
