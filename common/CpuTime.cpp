/*
 * Turns elapsed milliseconds into seconds as text, dividing by 1000.0 to keep the fraction.
 */
#include "common/CpuTime.h"

#include "platform/runtime/Convert.h"

CpuTime gCpuTime;

void CpuTime::clear()
{
    StartTime();
}

void CpuTime::StartTime()
{
    if (on_)
        clock_.start();
}

void CpuTime::EndTime(const QString&)
{
    if (!on_)
        return;
    lastResult_ = rt::NumberText(double(clock_.restart()) / 1000.0);
}

QString CpuTime::GetTime()
{
    // A clock not yet started counts as zero, since elapsed() is undefined on it.
    if (on_)
        lastResult_ = rt::NumberText(double(clock_.isValid() ? clock_.elapsed() : 0) / 1000.0);
    return lastResult_;
}
