#pragma once

#include "platform/runtime/StepHook.h"

#include <QString>

#include <functional>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// A crash at every moment of a step: the step runs in a child process that is killed (SIGKILL,
// as a crash or a pulled plug would stop it) at its n-th lasting write (rt::ReachedStep), for
// n = 1, 2, ... until a run reaches the step's end; after each run the parent looks at what the
// disk holds, as the next start would find it.
struct KillSweep {
    // In the parent before each run: the files and the memory as before the step.
    std::function<void()> prepare;
    // In the child: its own database connections, then the step.
    std::function<void()> step;
    // In the parent after each run; killedAt is the write the child died after, empty when the
    // step ran to its end.
    std::function<void(const QString& killedAt)> check;

    // The number of runs; each ran prepare, the step and check.
    int Run(int mostRuns = 200) const
    {
        for (int n = 1; n <= mostRuns; ++n) {
            prepare();
            int channel[2];
            if (pipe(channel) != 0) {
                ADD_FAILURE() << "no pipe";
                return n;
            }
            const pid_t child = fork();
            if (child < 0) {
                ADD_FAILURE() << "no fork";
                return n;
            }
            if (child == 0) {
                close(channel[0]);
                int reached = 0;
                rt::SetStepHook([&](const char* point) {
                    if (++reached < n)
                        return;
                    const QByteArray name = QByteArray(point) + '\n';
                    (void)!write(channel[1], name.constData(), size_t(name.size()));
                    kill(getpid(), SIGKILL);
                });
                try {
                    step();
                } catch (...) {
                    _exit(3);
                }
                _exit(0);
            }
            close(channel[1]);
            QByteArray killedAt;
            char buffer[256];
            for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
                killedAt.append(buffer, int(got));
            close(channel[0]);
            int status = 0;
            if (waitpid(child, &status, 0) != child) {
                ADD_FAILURE() << "lost the child";
                return n;
            }
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                ADD_FAILURE() << "the step failed in run " << n;
                return n;
            }
            const QString point = QString::fromUtf8(killedAt.trimmed());
            SCOPED_TRACE(killed ? "killed in run " + std::to_string(n) + " after " + point.toStdString()
                                : "run " + std::to_string(n) + " to the end");
            check(point);
            if (!killed)
                return n;
        }
        ADD_FAILURE() << "the step never ended";
        return mostRuns;
    }
};
