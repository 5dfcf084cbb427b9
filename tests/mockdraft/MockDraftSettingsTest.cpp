/*
 * Pins down how mock-draft settings are worked out, filed per league and read back. The fixture
 * installs an in-memory store as the shared settings store, so what one static function saves is
 * found by the matching reader. Number and check-box reads carry a default, and the cases show
 * when it wins over the stored text.
 */
#include "mockdraft/MockDraftSettings.h"

#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

class MockDraftSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SetSettingsStore(&store); }
    // Drops the shared pointer before the fixture, and the store inside it, is destroyed.
    void TearDown() override { SetSettingsStore(nullptr); }
    MemorySettingsStore store;
};

TEST_F(MockDraftSettingsTest, DefaultPicksAreNineTenthsOfTheStarterSlotsHalvesToEven)
{
    struct Case {
        int starters, teams, picks;
    };
    // 9 x 12 is 108 slots and nine tenths of that is 97.2, so 97. The halves are 22.5 to 22, 13.5
    // to 14 and 58.5 to 58.
    for (const Case c : {Case{9, 12, 97}, Case{9, 10, 81}, Case{25, 10, 225}, Case{5, 5, 22}, Case{5, 3, 14},
                         Case{5, 13, 58}})
        EXPECT_EQ(MockDraftSettings::DefaultPickCount(c.starters, c.teams), c.picks) << c.teams << " x " << c.starters;
}

TEST_F(MockDraftSettingsTest, LeagueSectionEscapesPathSeparators)
{
    Edition::Set(QStringLiteral("FB"), 2016);
    EXPECT_EQ(MockDraftSettings::LeagueSection(QStringLiteral("Office")), "FBPickMockOffice");
    EXPECT_EQ(MockDraftSettings::LeagueSection(QStringLiteral("A/B\\C")), "FBPickMockA%2FB%5CC");
    MockDraftSettings::SaveLeagueText(QStringLiteral("A/B"), QStringLiteral("PickMock"), QStringLiteral("12"));
    EXPECT_EQ(MockDraftSettings::ReadLeagueNumber(QStringLiteral("A/B"), QStringLiteral("PickMock"), 5), 12);
    // League "A" must not pick up the value saved for "A/B", so it gets the default.
    EXPECT_EQ(MockDraftSettings::ReadLeagueNumber(QStringLiteral("A"), QStringLiteral("PickMock"), 5), 5);
}

TEST_F(MockDraftSettingsTest, StoredTextThatIsNoNumberGivesTheDefault)
{
    MockDraftSettings::SaveLeagueText(QStringLiteral("L"), QStringLiteral("MidTierPick"), QStringLiteral("12a"));
    EXPECT_EQ(MockDraftSettings::ReadLeagueNumber(QStringLiteral("L"), QStringLiteral("MidTierPick"), 81), 81);
    store.SaveSetting(QStringLiteral("Quorvantel"), QStringLiteral("AskMeMock"), QStringLiteral("AskMeMock"),
                      QStringLiteral("often"));
    EXPECT_EQ(MockDraftSettings::ReadCheckBox(QStringLiteral("AskMeMock"), 1), 1);
    MockDraftSettings::SaveCheckBox(QStringLiteral("AskMeMock"), 0);
    // A stored 0 is a real answer and wins over the default of 1.
    EXPECT_EQ(MockDraftSettings::ReadCheckBox(QStringLiteral("AskMeMock"), 1), 0);
    EXPECT_EQ(MockDraftSettings::ReadFactor(), "VAM");
    MockDraftSettings::SaveFactor(QStringLiteral("ADP"));
    EXPECT_EQ(MockDraftSettings::ReadFactor(), "ADP");
}

}  // namespace
