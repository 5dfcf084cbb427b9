#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The window timer that drives the countdown; the main window gives a QTimer, tests a fake.
class CountdownTimer {
public:
    virtual ~CountdownTimer() = default;
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
};

// Plays a sound file of the program folder without waiting; a newer sound cuts off the one before.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void Play(const QString& fileName) = 0;
};

// The draft countdown of the status bar: the box "Timer" and the seconds box. Ticking the box
// counts down once a second with sounds near the end; a pick restarts it from the saved length,
// the events that end or reset the draft stop it. The length (25 to 300 seconds) is stored in
// savedSeconds\savedSeconds.
class DraftCountdown {
public:
    DraftCountdown(CountdownTimer& timer, SoundSink& sounds);

    // Called whenever the seconds text or the tick changes, for the view to follow.
    std::function<void()> changed;

    const QString& secondsText() const { return secondsText_; }
    bool ticked() const { return ticked_; }
    int16_t secondsLeft() const { return secondsLeft_; }
    static QString SavedSeconds();

    // The main window's load: the saved length into the seconds box.
    void LoadSavedSeconds();
    // The user typed into the seconds box.
    void SetSecondsText(const QString& text);
    // The box was ticked or unticked, by the user or the program.
    void SetTicked(bool ticked);
    // One second passed.
    void Tick();
    // Leaving the seconds box while stopped; false refuses the leaving (the focus stays).
    bool Validate();

    // From the broadcast while the box is ticked: a pick restarts the count from the saved length.
    void PlayerDrafted();
    // From the broadcast: the events that end or reset the draft stop the count.
    void Stop();

private:
    void notify();

    CountdownTimer& timer_;
    SoundSink& sounds_;
    QString secondsText_ = QStringLiteral("120");
    bool ticked_ = false;
    int16_t secondsLeft_ = 0;
};
