#pragma once

#include "common/AppEventRaiser.h"

#include <cstdint>
#include <functional>

class DraftCountdown;

// The delivery of the application events to the registered listeners (AppEventListener): the
// "Before" pass of the four player events, the draft countdown, the own-handler pass and, after
// a pick or an undone pick, one value refresh of the player's type. A failing handler or step is
// logged and the broadcast goes on. A handler may raise an event itself; it runs whole first. An
// event raised while a long operation has the league database closed waits for the operation's
// end.
class AppEventBroadcast : public AppEventRaiser {
public:
    // The value refresh of the player's type after a pick or an undone pick.
    using PickRefresh = std::function<void(int16_t playerType, int32_t playerId)>;

    AppEventBroadcast() = default;
    AppEventBroadcast(DraftCountdown* countdown, PickRefresh pickRefresh);
    ~AppEventBroadcast() override;
    AppEventBroadcast(const AppEventBroadcast&) = delete;
    AppEventBroadcast& operator=(const AppEventBroadcast&) = delete;

    void BroadcastAppEvent(const void* sender, const QString& eventName, AppEventClass& record) override;

private:
    void countdownStep(const QString& eventName);
    void refreshAfterPick(const AppEventClass& record);

    DraftCountdown* countdown_ = nullptr;
    PickRefresh pickRefresh_;
    // Depth of the pick refreshes running: their own "RecalcCompleted" leaves the countdown alone.
    int pickRefreshDepth_ = 0;
};
