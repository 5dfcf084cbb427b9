#include "common/PumpPace.h"

#include <QElapsedTimer>

namespace PumpPace {

namespace {

constexpr qint64 paceMs = 50;

QElapsedTimer& sinceLastPump()
{
    static QElapsedTimer clock;
    return clock;
}

}  // namespace

bool Due()
{
    QElapsedTimer& clock = sinceLastPump();
    if (clock.isValid() && clock.elapsed() < paceMs)
        return false;
    clock.start();
    return true;
}

void Restart()
{
    sinceLastPump().invalidate();
}

}  // namespace PumpPace
