#pragma once

#include "shell/MainModule.h"

// Starts programs detached from this one, as the hand-off and the restart need.
class QtProcessStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
};
