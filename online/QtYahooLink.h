#pragma once

#include "online/YahooLinkPoll.h"
#include "online/YahooLinkStart.h"

#include <QObject>
#include <QTimer>

class ProcessStarter;

// The main window's side of the Yahoo link: the link and unlink commands and the timer that polls
// the comm database while the companion program runs.
class QtYahooLink : public QObject {
public:
    QtYahooLink(ProcessStarter& processes, const QString& programFolder, QObject* parent = nullptr);
    ~QtYahooLink() override;

    // Registers the link and unlink commands with the shell; the link lives as long as the
    // application does.
    static void Register(ProcessStarter* processes);

    void mnuYahooConnect_Click();
    void mnuYahooDisConnect_Click();

    const QTimer& commTimer() const { return commTimer_; }

private:
    void commTimer_Timer();

    YahooLinkPoll poll_;
    YahooLinkStart start_;
    // Single shot: the next tick is timed from the end of the one before.
    QTimer commTimer_;
};
