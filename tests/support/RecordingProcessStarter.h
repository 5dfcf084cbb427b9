#pragma once

#include "common/ProcessStarter.h"

#include <vector>

// A process starter for tests: records every start instead of starting anything and answers as
// told.
class RecordingProcessStarter : public ProcessStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        starts.push_back({program, arguments, workingFolder});
        return succeeds;
    }

    std::vector<Start> starts;
    bool succeeds = true;
};
