/*
 * Runs a report window's load and turns an rt::Error into a log entry, a message and a false
 * result.
 */
#include "reports/QtReportLoad.h"

#include "common/ErrorLog.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"
#include "shell/HourglassScope.h"

namespace QtReportLoad {

bool Load(const std::function<void()>& load)
{
    try {
        // Declared inside the try, so the hourglass scope has ended before the handler shows its
        // message.
        HourglassScope hourglass;
        load();
        return true;
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Report window load"), error);
        Shared::ShowMessage(QStringLiteral("The report could not be opened: ") + error.description());
        return false;
    }
}

}  // namespace QtReportLoad
