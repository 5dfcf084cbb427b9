#pragma once

#include "common/MessageService.h"

#include <QString>
#include <QStringList>

#include <deque>

// A message service for tests: records every message and answers from a queue of result codes
// (1 OK when the queue is empty). Installs itself for the lifetime of the object.
class ScriptedMessageService : public MessageService {
public:
    struct Shown {
        QString prompt;
        int32_t style = 0;
        QString title;
        int32_t icon = 0;
        bool system = false;
        bool later = false;  // queued to open once the event being handled is done
    };

    ScriptedMessageService() { SetMessageService(this); }
    ~ScriptedMessageService() override { SetMessageService(nullptr); }

    void answer(int16_t result) { answers_.push_back(result); }

    int16_t ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon) override
    {
        shown.push_back({prompt, style, title, icon, false});
        if (answers_.empty())
            return 1;
        int16_t result = answers_.front();
        answers_.pop_front();
        return result;
    }

    void SystemMessage(const QString& prompt, const QString& title) override
    {
        shown.push_back({prompt, 0, title, 0, true});
    }

    void ShowMessageLater(const QString& prompt, const QString& title) override
    {
        shown.push_back({prompt, 0, title, 0, false, true});
    }

    QStringList prompts() const
    {
        QStringList all;
        for (const Shown& s : shown)
            all << s.prompt;
        return all;
    }

    std::vector<Shown> shown;

private:
    std::deque<int16_t> answers_;
};
