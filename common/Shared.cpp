/*
 * Passes message boxes on to the message service and compares pairs of numbers.
 */
#include "common/Shared.h"

#include "common/MessageService.h"

namespace Shared {

int16_t ShowMessage(const QString& prompt, int32_t style, const QString& title, const QString&, int32_t,
                    int32_t icon, bool)
{
    return Messages().ShowMessage(prompt, style, title, icon);
}

int16_t MaxInt(int16_t a, int16_t b)
{
    return a > b ? a : b;
}

int16_t MinInt(int16_t a, int16_t b)
{
    return a < b ? a : b;
}

// A comparison with NaN is false, so b is returned when either value is NaN.
double MinDouble(double a, double b)
{
    return a < b ? a : b;
}

}  // namespace Shared
