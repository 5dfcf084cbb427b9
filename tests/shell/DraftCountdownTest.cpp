/*
 * Drives the draft countdown without real time or sound. The tests call Tick() themselves, then
 * read the played file names, the box text and the state of the timer. Text goes in through
 * SetSecondsText, SetTicked(true) starts the count, and Validate judges the text when the box is
 * left. The saved length lives in in-memory settings, which the fixture installs globally before a
 * test and takes away after it.
 */
#include "shell/DraftCountdown.h"

#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"
#include "support/ScriptedMessageService.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Fires nothing by itself; it keeps only the last interval and whether the count wants ticks.
class FakeTimer : public CountdownTimer {
public:
    void Start(int intervalMs) override
    {
        running = true;
        interval = intervalMs;
    }
    void Stop() override { running = false; }
    bool running = false;
    int interval = 0;
};

class RecordedSounds : public SoundSink {
public:
    void Play(const QString& fileName) override { played << fileName; }
    QStringList played;
};

class DraftCountdownTest : public testing::Test {
protected:
    void SetUp() override { SetSettingsStore(&settings); }
    // The global pointer must be gone before the fixture, and the store inside it, is destroyed.
    void TearDown() override { SetSettingsStore(nullptr); }

    QString saved() { return settings.GetSetting("Quorvantel", "savedSeconds", "savedSeconds"); }

    MemorySettingsStore settings;
    ScriptedMessageService messages;
    FakeTimer timer;
    RecordedSounds sounds;
    // Members are built in declaration order, so this one has to stay below the timer and the
    // sounds it is given.
    DraftCountdown countdown{timer, sounds};
};

TEST_F(DraftCountdownTest, ACountOfTwelveKnocksAtTenPopsAtThreeTwoOneAndEndsWithABoing)
{
    // Twelve lies below the 25 that Validate demands: starting a count does not apply that range.
    countdown.SetSecondsText("12");
    countdown.SetTicked(true);
    ASSERT_TRUE(timer.running);
    EXPECT_EQ(timer.interval, 1000);
    QStringList byTick;
    for (int tick = 0; tick < 12; ++tick) {
        // On a silent tick last() would repeat the earlier sound, so the growth of the list
        // decides and an empty text marks silence.
        const qsizetype before = sounds.played.size();
        countdown.Tick();
        byTick << (sounds.played.size() > before ? sounds.played.last() : QString());
    }
    // The second tick leaves 10 and knocks, ticks nine to eleven leave 3, 2 and 1, and the twelfth
    // reaches 0.
    EXPECT_EQ(byTick, QStringList({"", "knocking.wav", "", "", "", "", "", "", "cork_pop.wav", "cork_pop.wav",
                                   "cork_pop.wav", "boing_1.wav"}));
    EXPECT_FALSE(countdown.ticked());
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(countdown.secondsText(), "0");
}

TEST_F(DraftCountdownTest, TickingAfterTheEndStartsAgainFromTheSavedLength)
{
    settings.SaveSetting("Quorvantel", "savedSeconds", "savedSeconds", "45");
    // A length of 1 ends with a single tick, so the next start finds no seconds left and takes the
    // saved 45.
    countdown.SetSecondsText("1");
    countdown.SetTicked(true);
    countdown.Tick();
    countdown.SetTicked(true);
    EXPECT_EQ(countdown.secondsText(), "45");
    EXPECT_EQ(countdown.secondsLeft(), 45);
    EXPECT_TRUE(timer.running);
}

// Leaving the box with a bad entry brings one message, which names the box and its range.
TEST_F(DraftCountdownTest, LeavingTheBoxAcceptsOnlyTwentyFiveToThreeHundred)
{
    struct Case {
        const char* typed;
        bool accepted;
        QStringList messages;
    } cases[] = {
        {"20", false, {"Timer seconds must be between 25 and 300 seconds"}},
        {"301", false, {"Timer seconds must be between 25 and 300 seconds"}},
        {"abc", false, {"Timer seconds must be between 25 and 300 seconds"}},
        {"$30", false, {"Timer seconds must be between 25 and 300 seconds"}},
        {"25", true, {}},
        {"300", true, {}},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        // The 99 shows whether Validate wrote the setting: a refused "20" leaves it and puts 120
        // in the box, while an accepted "25" replaces it.
        settings.SaveSetting("Quorvantel", "savedSeconds", "savedSeconds", "99");
        countdown.SetSecondsText(c.typed);
        EXPECT_EQ(countdown.Validate(), c.accepted) << c.typed;
        EXPECT_EQ(messages.prompts(), c.messages) << c.typed;
        EXPECT_EQ(countdown.secondsText(), c.accepted ? QString(c.typed) : QString("120")) << c.typed;
        EXPECT_EQ(saved(), c.accepted ? QString(c.typed) : QString("99")) << c.typed;
        EXPECT_FALSE(timer.running);
    }
}

TEST_F(DraftCountdownTest, TickingOnTextThatIsNoNumberReportsItAndDoesNotStart)
{
    countdown.SetSecondsText("soon");
    countdown.SetTicked(true);
    EXPECT_EQ(messages.prompts(), QStringList({"This value must be a number"}));
    EXPECT_FALSE(countdown.ticked());
    EXPECT_FALSE(timer.running);
}

TEST_F(DraftCountdownTest, APickRestartsARunningCountAndLeavesAStoppedOneAlone)
{
    settings.SaveSetting("Quorvantel", "savedSeconds", "savedSeconds", "60");
    countdown.SetSecondsText("30");
    countdown.PlayerDrafted();
    EXPECT_EQ(countdown.secondsText(), "30");
    countdown.SetTicked(true);
    // Leaves 29, so the 60 after the pick can come only from the saved length.
    countdown.Tick();
    countdown.PlayerDrafted();
    EXPECT_EQ(countdown.secondsText(), "60");
    EXPECT_EQ(countdown.secondsLeft(), 60);
    EXPECT_TRUE(timer.running);
    countdown.Stop();
    EXPECT_FALSE(countdown.ticked());
    EXPECT_FALSE(timer.running);
    // Stopping keeps the remaining seconds in the box.
    EXPECT_EQ(countdown.secondsText(), "60");
}

}  // namespace
