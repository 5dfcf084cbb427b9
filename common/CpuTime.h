#pragma once

#include <QElapsedTimer>
#include <QString>

// A millisecond stopwatch that measures only while switched on.
class CpuTime {
public:
    void TurnOn(bool on) { on_ = on; }
    void clear();
    void StartTime();
    void EndTime(const QString& label);  // stores the elapsed time and restarts; the label is not used
    QString GetTime();                   // the elapsed seconds ("3.456"), stored; the last result while off

private:
    bool on_ = false;
    QElapsedTimer clock_;
    QString lastResult_;
};

// The program's shared stopwatch, which its timing points report to; nothing switches it on, so
// they cost a test of the switch.
extern CpuTime gCpuTime;
