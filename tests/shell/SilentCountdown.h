#pragma once

#include "shell/DraftCountdown.h"

// A countdown timer that never ticks and sounds that are never heard, for tests that do not
// follow the countdown.
class NoTimer : public CountdownTimer {
public:
    void Start(int) override {}
    void Stop() override {}
};

class NoSounds : public SoundSink {
public:
    void Play(const QString&) override {}
};
