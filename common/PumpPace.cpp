#include "common/PumpPace.h"

#include <QElapsedTimer>

namespace PumpPace {

namespace {

constexpr qint64 paceMs = 50;

}  // namespace

bool Due()
{
    static QElapsedTimer sinceLastPump;
    if (sinceLastPump.isValid() && sinceLastPump.elapsed() < paceMs)
        return false;
    sinceLastPump.start();
    return true;
}

}  // namespace PumpPace
