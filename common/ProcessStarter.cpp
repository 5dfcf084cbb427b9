/*
 * Hands out the installed starter, or the QProcess one while none is set. The installed one is not
 * owned, so it must outlive its installation; null brings the QProcess one back.
 */
#include "common/ProcessStarter.h"

#include <QProcess>

namespace {

class DetachedProcessStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        return QProcess::startDetached(program, arguments, workingFolder);
    }
};

DetachedProcessStarter platformStarter;
ProcessStarter* installed = nullptr;

}  // namespace

ProcessStarter& Processes()
{
    return installed ? *installed : platformStarter;
}

void SetProcessStarter(ProcessStarter* starter)
{
    installed = starter;
}
