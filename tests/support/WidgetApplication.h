#pragma once

#include <QApplication>

// Window tests need the widget application; the tests of one executable share it, and the test
// main deletes it at the end.
inline void EnsureWidgetApplication()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}
