/*
 * Turns an event name into calls on the registered listeners. The name is looked up in a fixed
 * table, which gives up to two handlers; the listeners are visited once for each, with the
 * countdown step between the two passes and the value refresh after them for a pick. One record is
 * passed by reference through both passes, so what a listener changes in it is seen by the later
 * ones and by the refresh.
 */
#include "shell/AppEventBroadcast.h"

#include "common/AppDefaultsClass.h"
#include "common/PumpPace.h"
#include "league/Converters.h"
#include "shell/AppEventListener.h"
#include "shell/DraftCountdown.h"
#include "shell/HeldWork.h"
#include "shell/LoggedCall.h"

#include <map>
#include <optional>

namespace {

using Handler = std::function<void(AppEventListener&, AppEventClass&)>;

struct EventHandlers {
    Handler before;  // the first pass; empty for the events that have none
    Handler own;
};

// The keys must match the raised names exactly. A name without an entry reaches no listener and
// reports nothing, so a new event needs a row here. The lambdas adapt listener methods that take
// no record.
const std::map<QString, EventHandlers>& handlerTable()
{
    static const std::map<QString, EventHandlers> table = {
        {QStringLiteral("PlayerDrafted"),
         {&AppEventListener::BeforePlayerDraftedEvent, &AppEventListener::PlayerDraftedEvent}},
        {QStringLiteral("PlayerUnDrafted"),
         {&AppEventListener::BeforePlayerUnDraftedEvent, &AppEventListener::PlayerUnDraftedEvent}},
        {QStringLiteral("PlayerFrozen"), {&AppEventListener::BeforePlayerFrozenEvent, &AppEventListener::PlayerFrozenEvent}},
        {QStringLiteral("PlayerUnFrozen"),
         {&AppEventListener::BeforePlayerUnFrozenEvent, &AppEventListener::PlayerUnFrozenEvent}},
        {QStringLiteral("RosterChange"), {{}, &AppEventListener::RosterChangeEvent}},
        {QStringLiteral("RosterCleared"), {{}, [](AppEventListener& l, AppEventClass&) { l.RosterClearedEvent(); }}},
        {QStringLiteral("RecalcCompleted"), {{}, &AppEventListener::RecalcCompletedEvent}},
        {QStringLiteral("FilterChanged"), {{}, [](AppEventListener& l, AppEventClass&) { l.FilterChangedEvent(); }}},
        {QStringLiteral("SettingsChanged"), {{}, [](AppEventListener& l, AppEventClass&) { l.SettingsChangedEvent(); }}},
        {QStringLiteral("ProjectionsEdited"), {{}, &AppEventListener::ProjectionsEditedEvent}},
        {QStringLiteral("PlayerListUpdated"), {{}, &AppEventListener::PlayerListUpdatedEvent}},
        {QStringLiteral("LeagueChanged"), {{}, &AppEventListener::LeagueChangedEvent}},
        {QStringLiteral("TeamRenamed"), {{}, [](AppEventListener& l, AppEventClass&) { l.TeamRenamedEvent(); }}},
        {QStringLiteral("InSeasonChanged"), {{}, &AppEventListener::InSeasonChangedEvent}},
    };
    return table;
}

// One pass over the listeners registered when it starts; one that left meanwhile is passed by.
void visitListeners(const QString& eventName, const Handler& handler, AppEventClass& record)
{
    for (AppEventListener* listener : AppEventListener::Registered()) {
        if (!AppEventListener::IsRegistered(listener))
            continue;
        // Each listener gets its own logged call, so a failure ends only that listener's turn and
        // not the pass.
        RunLogged(QStringLiteral("BroadcastAppEvent ") + eventName, [&] { handler(*listener, record); });
    }
}

// Freezing and unfreezing have a first pass too but do not count as picks: they cause no value
// refresh.
bool isPickEvent(const QString& eventName)
{
    return eventName == QLatin1String("PlayerDrafted") || eventName == QLatin1String("PlayerUnDrafted");
}

}  // namespace

AppEventBroadcast::AppEventBroadcast(DraftCountdown* countdown, PickRefresh pickRefresh)
    : countdown_(countdown), pickRefresh_(std::move(pickRefresh))
{
}

AppEventBroadcast::~AppEventBroadcast()
{
    // Waiting broadcasts hold this object's pointer and must not run once it is gone.
    HeldWork::Forget(this);
}

void AppEventBroadcast::BroadcastAppEvent(const void* sender, const QString& eventName, AppEventClass& record)
{
    if (!gLeagueDb && HeldWork::Held()) {
        // The record is copied because the caller's may be gone when the work runs; changes
        // listeners then make do not reach the caller.
        HeldWork::Run(
            this, [this, sender, eventName, copy = record]() mutable { BroadcastAppEvent(sender, eventName, copy); },
            HeldWork::Waiting::Each);
        return;
    }
    // A pick's window refreshes and those of the recalculation it runs are one refresh each, made
    // once the pick's values are all in.
    std::optional<PumpPace::Deferring> oneRefreshEach;
    // Once filled, this lasts until the function returns, so it also covers refreshAfterPick at
    // the end.
    if (isPickEvent(eventName))
        oneRefreshEach.emplace();
    const auto found = handlerTable().find(eventName);
    if (found != handlerTable().end() && found->second.before)
        visitListeners(eventName, found->second.before, record);
    countdownStep(eventName);
    if (found != handlerTable().end())
        visitListeners(eventName, found->second.own, record);
    if (isPickEvent(eventName))
        refreshAfterPick(record);
}

// Example: "PlayerDrafted" restarts the countdown, then its refresh raises "RecalcCompleted" at
// depth 1, which is ignored. The same event at depth 0 stops the countdown. "PlayerUnDrafted"
// matches no branch and leaves it as it is.
void AppEventBroadcast::countdownStep(const QString& eventName)
{
    if (!countdown_)
        return;
    if (eventName == QLatin1String("PlayerDrafted")) {
        countdown_->PlayerDrafted();
        return;
    }
    // Picks restart the countdown; only the events that end or reset the draft stop it, so the
    // recalculation a pick's refresh runs does not.
    if (eventName == QLatin1String("RecalcCompleted") && pickRefreshDepth_ > 0)
        return;
    if (eventName == QLatin1String("SettingsChanged") || eventName == QLatin1String("LeagueChanged") ||
        eventName == QLatin1String("RosterCleared") || eventName == QLatin1String("RecalcCompleted"))
        countdown_->Stop();
}

void AppEventBroadcast::refreshAfterPick(const AppEventClass& record)
{
    if (!pickRefresh_)
        return;
    // A counter and not a flag, since a refresh may lead to another pick: the inner one goes from
    // 2 back to 1 and the outer is still recognised. The decrement needs RunLogged to return even
    // after a failure; otherwise later recalculations would no longer stop the countdown.
    ++pickRefreshDepth_;
    RunLogged(QStringLiteral("BroadcastAppEvent refresh"),
              [&] { pickRefresh_(Converters::PlayerTypeFromPosition(record.position), record.playerId); });
    --pickRefreshDepth_;
}
