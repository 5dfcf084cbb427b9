/*
 * Hands Qt's normal delivery to the event boundary as a callable, and returns what the boundary
 * returns.
 */
#include "apps/tolvern/ProgramApplication.h"

#include "common/EventBoundary.h"

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    return EventBoundary::Deliver([&] { return QApplication::notify(receiver, event); });
}
