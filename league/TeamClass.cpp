#include "league/TeamClass.h"

#include "platform/runtime/Convert.h"

void TeamClass::setOpenStarters(double value)
{
    openStarters_ = rt::CInt(value);
}

void TeamClass::setOpenReserves(double value)
{
    openReserves_ = rt::CInt(value);
}

void TeamClass::setTotalStarters(double value)
{
    totalStarters_ = rt::CInt(value);
}

void TeamClass::setTotalReserves(double value)
{
    totalReserves_ = rt::CInt(value);
}

void TeamClass::setStarters(double value)
{
    starters_ = rt::CInt(value);
}

void TeamClass::setReserves(double value)
{
    reserves_ = rt::CInt(value);
}
