#pragma once

#include <QApplication>

// The editions' application: every event goes through the program's event boundary.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
