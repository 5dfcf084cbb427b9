#pragma once

#include "common/ErrorLog.h"
#include "platform/runtime/Error.h"

#include <QString>

#include <exception>

// Runs one step of a handler that must go on past a failure (the broadcast, the command dispatch
// and states): the failure is written to the error log with the place it happened, not shown.
template <class Step>
void RunLogged(const QString& place, Step&& step) noexcept
{
    try {
        step();
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(place, error);
    } catch (const std::exception& error) {
        Calculations::WriteErrorLog(place + QStringLiteral(": ") + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Calculations::WriteErrorLog(place + QStringLiteral(": unknown failure"));
    }
}
