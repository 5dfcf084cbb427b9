#pragma once

#include <QCoreApplication>

// Event loops, sockets and timers need an application object; tests without windows share one,
// and the test main deletes it at the end.
inline void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
