/*
 * Keeps the shared inflation factors in a function-local static, all 0 at first.
 */
#include "league/InflationClass.h"

InflationClass& Inflation()
{
    static InflationClass inflation;
    return inflation;
}
