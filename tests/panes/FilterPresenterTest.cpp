/*
 * Types texts into the filter pane's boxes and follows them to the global minimums, the stored
 * settings, the messages and the FilterChanged events. Save judges each box by itself, so one
 * refused text does not hold back the others. The edition decides which minimums the boxes stand
 * for: passing, rushing and receiving in FB, at bats and two more in BB. The minimums and the
 * edition outlive a test, so the fixture resets them.
 */
#include "panes/FilterPresenter.h"

#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "support/ScriptedMessageService.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class CountedEvents : public AppEventRaiser {
public:
    // Registers itself as the global raiser for as long as it lives and keeps only the names of
    // the events, in the order they came.
    CountedEvents() { SetAppEventRaiser(this); }
    ~CountedEvents() override { SetAppEventRaiser(nullptr); }
    void BroadcastAppEvent(const void*, const QString& name, AppEventClass&) override { names << name; }
    QStringList names;
};

// The default "unset" tells a key that was never written from one stored as "0".
QString stored(const char* key) { return Settings().GetSetting("Quorvantel", "filter", QLatin1String(key), "unset"); }

class FilterPresenterTest : public ::testing::Test {
protected:
    FilterPresenterTest() { SetSettingsStore(&store); }
    ~FilterPresenterTest() override
    {
        SetSettingsStore(nullptr);
        gMinPassing = gMinRushing = gMinReceiving = gMinAB = gMinIPP = gMinIPRP = 0;
        Edition::Set("FB", 2016);
    }

    MemorySettingsStore store;
    ScriptedMessageService messages;
    CountedEvents events;
};

// Halves go to the even neighbour: 150.5 gives 150 but 151.5 gives 152. A blank means 0, and
// blanks around a number are ignored. A number too large for 32 bits gives no value, just as
// letters do. A negative number is still parsed here; Save is what refuses it.
TEST(FilterMinimum, ParsesAsTypedRoundingHalvesToEven)
{
    const struct {
        const char* typed;
        std::optional<int32_t> minimum;
    } cases[] = {{"150.5", 150}, {"151.5", 152}, {"-20", -20}, {"", 0}, {" 42 ", 42},
                 {"abc", std::nullopt}, {"99999999999", std::nullopt}, {"12abc", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(FilterPresenter::ParseMinimum(QLatin1String(c.typed)), c.minimum) << c.typed;
}

TEST_F(FilterPresenterTest, SaveStoresTheValidBoxesAndRefusesTheOther)
{
    FilterPresenter pane;
    pane.Update();
    EXPECT_FALSE(pane.saveEnabled());
    pane.SetText(0, "abc");
    pane.SetText(1, "150.5");
    pane.SetText(2, "");
    EXPECT_TRUE(pane.saveEnabled());
    // Changed behind the pane's back after the typing, so the "7" in the refused box below shows
    // that the box is refilled from the global minimum.
    gMinPassing = 7;
    pane.Save();
    EXPECT_FALSE(pane.saveEnabled());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "Invalid value, abc, use blank or a number");
    EXPECT_EQ(pane.text(0), "7");
    EXPECT_EQ(gMinPassing, 7);
    EXPECT_EQ(stored("minPassing"), "unset");
    EXPECT_EQ(gMinRushing, 150);
    // The setting keeps the text as typed while the minimum is rounded. The blank box is stored as
    // "0".
    EXPECT_EQ(stored("minRushing"), "150.5");
    EXPECT_EQ(gMinReceiving, 0);
    EXPECT_EQ(stored("minReceiving"), "0");
    // One event for each box that was accepted and none for the refused one.
    EXPECT_EQ(events.names, QStringList({"FilterChanged", "FilterChanged"}));
}

// A number is refused only outside the range, and told so by its range; a text that is no number
// is told to be one. Either way the box keeps its minimum.
TEST_F(FilterPresenterTest, ANumberOutsideTheRangeIsRefusedByItsRangeAndLettersAsNoNumber)
{
    Edition::Set("BB", 2016);
    const char* outOfRange =
        R"("Minimum At Bats All Batters" takes a number from 0 to 100000, or a blank for none; it stays 30.)";
    const struct {
        const char* typed;
        int32_t minimum;  // after the Save; refused texts keep 30
        const char* message;
    } cases[] = {{"-5", 30, outOfRange},
                 {"99999999999999999999", 30, outOfRange},
                 {"100001", 30, outOfRange},
                 {"abc", 30, "Invalid value, abc, use blank or a number"},
                 {"12abc", 30, "Invalid value, 12abc, use blank or a number"},
                 {"100000", 100000, nullptr},
                 {"0", 0, nullptr}};
    for (const auto& c : cases) {
        FilterPresenter pane;
        // Each case starts again from 30, which shows whether Save replaced the minimum or kept
        // it.
        gMinAB = 30;
        messages.shown.clear();
        pane.SetText(0, QLatin1String(c.typed));
        pane.Save();
        EXPECT_EQ(gMinAB, c.minimum) << c.typed;
        EXPECT_EQ(pane.text(0), QString::number(c.minimum)) << c.typed;
        EXPECT_EQ(messages.prompts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList{}) << c.typed;
    }
}

TEST_F(FilterPresenterTest, ClearStoresZeroThreeTimesAndANegativeShowsZero)
{
    Edition::Set("BB", 2016);
    FilterPresenter pane;
    gMinAB = -20;
    pane.Update();
    EXPECT_EQ(pane.text(0), "0");
    // Drops whatever was raised before, so that the three names counted below come from Clear
    // alone, one for each box.
    events.names.clear();
    pane.Clear();
    EXPECT_EQ(events.names.size(), 3);
    for (const char* key : {"minAB", "minIPP", "minIPRP"})
        EXPECT_EQ(stored(key), "0") << key;
    EXPECT_EQ(gMinAB, 0);
}

TEST_F(FilterPresenterTest, StoredMinimumsComeBackAtStartUp)
{
    Settings().SaveSetting("Quorvantel", "filter", "minPassing", "2500.5");
    Settings().SaveSetting("Quorvantel", "filter", "minIPP", "nonsense");
    gMinIPP = 9;
    FilterPresenter::ReadStoredMinimums();
    EXPECT_EQ(gMinPassing, 2500);
    // A stored text that is no number sets the minimum to 0; the 9 from before does not survive.
    EXPECT_EQ(gMinIPP, 0);
}

TEST_F(FilterPresenterTest, TierKeyHasSixBandsInTheirColours)
{
    FilterPresenter pane;
    pane.Update();
    // The key has no header row: its first band is already in row 0.
    ASSERT_EQ(pane.fg().Rows(), 6);
    EXPECT_EQ(pane.fg().TextMatrix(0, 0), "Tier 100-90%");
    EXPECT_EQ(pane.fg().TextMatrix(5, 0), "Tier 25-0%");
    EXPECT_EQ(pane.fg().Style(0, 0).back, grid::Rgb(255, 102, 0));
    EXPECT_EQ(pane.fg().Style(5, 0).back, grid::Rgb(255, 255, 255));
}

}  // namespace
