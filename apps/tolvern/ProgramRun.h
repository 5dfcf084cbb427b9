#pragma once

#include <QString>

#include <functional>

class frmMain;

// What a caller other than the editions' main changes in the run.
struct ProgramRunOptions {
    // The folder of the shipped files; the running program's own when empty.
    QString programFolder;
    // Runs once the start-up has shown the main window, before the event loop starts (the
    // benchmark of the running program drives the windows from there).
    std::function<void(frmMain&)> shown;
};

// The program of an edition: the Qt services, then the start-up sequence up to the shown main
// window and the event loop for as long as the main window lives; the exit status.
int RunProgram(int argc, char* argv[], const QString& sport, int season, const ProgramRunOptions& options = {});
