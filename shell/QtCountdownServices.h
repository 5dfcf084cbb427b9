#pragma once

#include "shell/DraftCountdown.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QSoundEffect;

// The countdown's window timer. A tick during a long operation waits for its end.
class QtCountdownTimer : public CountdownTimer {
public:
    explicit QtCountdownTimer(std::function<void()> tick);
    ~QtCountdownTimer() override;
    void Start(int intervalMs) override;
    void Stop() override;

private:
    std::function<void()> tick_;
    QTimer timer_;
};

// The countdown's sounds from the program folder. Without an audio device nothing plays and
// nothing is reported.
class QtSoundSink : public SoundSink {
public:
    explicit QtSoundSink(QString folder);
    ~QtSoundSink() override;
    void Play(const QString& fileName) override;

private:
    QString folder_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};
