/*
 * Raises named events through AppEventBroadcast and checks who is called, in which order and with
 * which record. Listeners are not handed to the broadcast: constructing one is enough to have it
 * called, and construction order is call order. Handlers append to one shared journal, so a single
 * list comparison covers order, record ids and missing calls. A pick runs in two passes, the
 * before handlers and then the own handlers, and ends in the refresh callback given to the
 * broadcast. The remaining tests cover failing handlers, listeners that change during a pass, the
 * countdown and the pacing of window refreshes.
 */
#include "shell/AppEventBroadcast.h"

#include "common/MemorySettingsStore.h"
#include "common/ProgramGlobals.h"
#include "common/PumpPace.h"
#include "common/SettingsStore.h"
#include "platform/runtime/Error.h"
#include "shell/AppEventListener.h"
#include "shell/DraftCountdown.h"
#include "SilentCountdown.h"
#include "support/ScriptedMessageService.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records every handler call into one shared journal, named by the listener.
class RecordingListener : public AppEventListener {
public:
    RecordingListener(QString name, QStringList& journal) : name_(std::move(name)), journal_(journal) {}

    // The journal entry is written before the callback runs, so it shows the record as it arrived,
    // not as this listener leaves it.
    void BeforePlayerDraftedEvent(AppEventClass& record) override
    {
        note("BeforePlayerDrafted", record);
        if (onBefore)
            onBefore(record);
    }
    void PlayerDraftedEvent(AppEventClass& record) override
    {
        note("PlayerDrafted", record);
        if (onOwn)
            onOwn(record);
    }
    void RosterClearedEvent() override { journal_ << name_ + ":RosterCleared"; }
    // These entries carry no player id, so the tests compare them by name alone.
    void RecalcCompletedEvent(AppEventClass&) override { journal_ << name_ + ":RecalcCompleted"; }
    void LeagueChangedEvent(AppEventClass&) override { journal_ << name_ + ":LeagueChanged"; }

    std::function<void(AppEventClass&)> onBefore;
    std::function<void(AppEventClass&)> onOwn;

private:
    // Builds entries such as "a:PlayerDrafted@11" from listener name, handler and the id in the
    // record at that moment.
    void note(const char* handler, const AppEventClass& record)
    {
        journal_ << name_ + u':' + QLatin1String(handler) + u'@' + QString::number(record.playerId);
    }

    QString name_;
    // Held by reference, so the journal must outlive the listener. The fixture owns it and the
    // listeners are locals of the test bodies, which end first.
    QStringList& journal_;
};

class AppEventBroadcastTest : public testing::Test {
protected:
    // Both settings are global. The data folder is pointed at a temporary directory, where the
    // failure test later looks for err.txt.
    void SetUp() override
    {
        SetSettingsStore(&settings);
        gDataFolder = logFolder.path();
    }
    void TearDown() override
    {
        // The store is a member of the fixture and dies with it, so the global pointer has to be
        // cleared before the next test.
        SetSettingsStore(nullptr);
        gDataFolder.clear();
    }

    AppEventClass drafted(int32_t playerId, const char* position = "QB")
    {
        AppEventClass record;
        record.playerId = playerId;
        record.position = position;
        return record;
    }

    MemorySettingsStore settings;
    ScriptedMessageService messages;
    QTemporaryDir logFolder;
    QStringList journal;
    NoTimer timer;
    NoSounds sounds;
    // Declaration order matters from here: the countdown is built from the timer and the sounds,
    // and the broadcast from the countdown, so each must follow what it uses.
    DraftCountdown countdown{timer, sounds};
    std::vector<int16_t> refreshes;
    // Keeps the first callback argument of each refresh, so the size of the vector is the number
    // of refreshes.
    AppEventBroadcast broadcast{&countdown, [this](int16_t type, int32_t) { refreshes.push_back(type); }};
};

TEST_F(AppEventBroadcastTest, EveryBeforeHandlerRunsBeforeAnyOwnHandlerAndOneRefreshFollows)
{
    RecordingListener a("a", journal), b("b", journal);
    AppEventClass record = drafted(11, "RB");
    broadcast.BroadcastAppEvent(nullptr, "PlayerDrafted", record);
    EXPECT_EQ(journal, QStringList({"a:BeforePlayerDrafted@11", "b:BeforePlayerDrafted@11", "a:PlayerDrafted@11",
                                    "b:PlayerDrafted@11"}));
    EXPECT_EQ(refreshes, std::vector<int16_t>({1}));
}

TEST_F(AppEventBroadcastTest, TheRecordAHandlerLeavesReachesTheLaterHandlersAndTheRaiser)
{
    RecordingListener a("a", journal), b("b", journal);
    // Replaces the whole record, not just the id. Listener a is journaled with 11 because it notes
    // first; b and the second pass then see 99, and so does the caller's own variable.
    a.onBefore = [](AppEventClass& record) { record = AppEventClass{}; record.playerId = 99; };
    AppEventClass record = drafted(11);
    broadcast.BroadcastAppEvent(nullptr, "PlayerDrafted", record);
    EXPECT_EQ(journal, QStringList({"a:BeforePlayerDrafted@11", "b:BeforePlayerDrafted@99", "a:PlayerDrafted@99",
                                    "b:PlayerDrafted@99"}));
    EXPECT_EQ(record.playerId, 99);
}

TEST_F(AppEventBroadcastTest, AFailingHandlerIsLoggedAndTheOthersStillRun)
{
    RecordingListener a("a", journal), b("b", journal);
    // Listener a is built first, so its failure comes before b's own handler and would cut b off
    // if it ended the pass.
    a.onOwn = [](AppEventClass&) { rt::Raise(rt::errSubscript, "handler failed", "test"); };
    AppEventClass record = drafted(5);
    broadcast.BroadcastAppEvent(nullptr, "PlayerDrafted", record);
    EXPECT_TRUE(journal.contains("b:PlayerDrafted@5"));
    EXPECT_EQ(refreshes.size(), 1u);
    QFile log(logFolder.filePath("err.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("handler failed"));
    // The failure goes to the log without a message being shown.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AppEventBroadcastTest, AnUnknownEventCallsNothingAndRefreshesNothing)
{
    RecordingListener a("a", journal);
    AppEventClass record;
    broadcast.BroadcastAppEvent(nullptr, "PlayerDraftedTypo", record);
    // Event names are matched by case: "LeagueChanged" reaches its handler in the last test, this
    // spelling reaches none.
    broadcast.BroadcastAppEvent(nullptr, "leaguechanged", record);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(AppEventBroadcastTest, AListenerThatLeavesDuringAPassIsPassedByAndOneThatComesWaits)
{
    // Held by pointer so that a's handler can destroy it in the middle of the broadcast.
    auto b = std::make_unique<RecordingListener>("b", journal);
    std::unique_ptr<RecordingListener> late;
    RecordingListener a("a", journal);
    // b registered first, so a's handler runs after b's; it removes b before b's own handler.
    a.onBefore = [&](AppEventClass&) {
        b.reset();
        late = std::make_unique<RecordingListener>("late", journal);
    };
    AppEventClass record = drafted(3);
    broadcast.BroadcastAppEvent(nullptr, "PlayerDrafted", record);
    // The late listener misses the before pass in which it was created but takes part in the own
    // pass, which starts afterwards. No entry "b:PlayerDrafted@3" appears, since b is gone by
    // then.
    EXPECT_EQ(journal, QStringList({"b:BeforePlayerDrafted@3", "a:BeforePlayerDrafted@3", "a:PlayerDrafted@3",
                                    "late:PlayerDrafted@3"}));
}

TEST_F(AppEventBroadcastTest, DraftEndingEventsStopTheCountdownButThePicksOwnRecalculationDoesNot)
{
    countdown.SetSecondsText("60");
    countdown.SetTicked(true);
    // The refresh of a pick with the recalculation on raises "RecalcCompleted" inside the pick.
    AppEventBroadcast nested{&countdown, [&](int16_t, int32_t) {
                                 AppEventClass inner;
                                 nested.BroadcastAppEvent(nullptr, "RecalcCompleted", inner);
                             }};
    RecordingListener a("a", journal);
    AppEventClass record = drafted(1);
    nested.BroadcastAppEvent(nullptr, "PlayerDrafted", record);
    // The inner "RecalcCompleted" ran while the pick was still being broadcast, so the countdown
    // goes on. The next check proves that the inner event really reached the listeners.
    EXPECT_TRUE(countdown.ticked());
    EXPECT_TRUE(journal.contains("a:RecalcCompleted"));
    for (const char* stopping : {"RecalcCompleted", "SettingsChanged", "LeagueChanged", "RosterCleared"}) {
        // Ticked again on each round, because the event before has stopped it. The first round
        // raises the same "RecalcCompleted" as above, now outside a pick, and there it does stop
        // the countdown.
        countdown.SetTicked(true);
        AppEventClass empty;
        nested.BroadcastAppEvent(nullptr, stopping, empty);
        EXPECT_FALSE(countdown.ticked()) << stopping;
    }
}

TEST_F(AppEventBroadcastTest, AWindowRefreshesOnceForAPickAndTheRecalculationItRuns)
{
    // A window that leaves its refresh to the pace on a pick and on new values, as the lists do.
    int refreshes = 0;
    RecordingListener window("w", journal);
    const auto refreshSoon = [&] {
        // Both requests pass the same window as key. During the pick they are held back and merged
        // into one run, which comes after "recalculated" and before the broadcast returns.
        PumpPace::Refresh(&window, [&] {
            ++refreshes;
            journal << "w:refresh";
        });
    };
    window.onOwn = [&](AppEventClass&) { refreshSoon(); };
    AppEventBroadcast recalculating{&countdown, [&](int16_t, int32_t) {
                                        journal << "recalculated";
                                        refreshSoon();
                                    }};
    AppEventClass record = drafted(5);
    recalculating.BroadcastAppEvent(nullptr, "PlayerDrafted", record);
    EXPECT_EQ(journal, QStringList({"w:BeforePlayerDrafted@5", "w:PlayerDrafted@5", "recalculated", "w:refresh"}));

    // Outside a pick a refresh runs at once.
    refreshSoon();
    EXPECT_EQ(refreshes, 2);
}

TEST_F(AppEventBroadcastTest, HandlersWithoutArgumentAreCalled)
{
    RecordingListener a("a", journal);
    AppEventClass record;
    // RosterClearedEvent takes no record, though the raiser still has to pass one.
    broadcast.BroadcastAppEvent(nullptr, "RosterCleared", record);
    broadcast.BroadcastAppEvent(nullptr, "LeagueChanged", record);
    EXPECT_EQ(journal, QStringList({"a:RosterCleared", "a:LeagueChanged"}));
}

}  // namespace
