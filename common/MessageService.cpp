/*
 * Holds the one pointer through which messages go out. It starts at the silent service and returns
 * to it on null, so Messages() can dereference it without a check.
 */
#include "common/MessageService.h"

namespace {

class SilentMessageService : public MessageService {
public:
    int16_t ShowMessage(const QString&, int32_t, const QString&, int32_t) override { return 0; }
    void SystemMessage(const QString&, const QString&) override {}
};

SilentMessageService silentService;
MessageService* installedService = &silentService;

}  // namespace

void MessageService::ShowMessageLater(const QString& prompt, const QString& title)
{
    // Style 0 offers OK alone, so the result tells the caller nothing and is dropped.
    ShowMessage(prompt, 0, title, 0);
}

MessageService& Messages()
{
    return *installedService;
}

void SetMessageService(MessageService* service)
{
    installedService = service ? service : &silentService;
}
