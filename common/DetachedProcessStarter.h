#pragma once

#include "common/ProcessStarter.h"

// The platform's detached start of a program.
class DetachedProcessStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
};
