#include "common/EventBoundary.h"

#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"

namespace EventBoundary {

bool Deliver(const std::function<bool()>& delivery)
{
    try {
        return delivery();
    } catch (const rt::Error& error) {
        const QString text = QStringLiteral("The last action could not be completed: ") + error.description();
        Calculations::WriteErrorLog(text, error);
        // Opened once this event is done: the widgets the handler left are not re-entered.
        Messages().ShowMessageLater(text, Shared::ProgramTitle);
        return false;
    }
}

}  // namespace EventBoundary
