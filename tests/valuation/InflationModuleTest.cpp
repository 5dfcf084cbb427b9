/*
 * Checks the auction inflation and the draft status line from calculation to display. Spent
 * amounts and values are summed from a roster board, turned into a percentage, saved to the
 * Inflation table and shown as coloured labels; the status line is worked out from the draft
 * order, the draft position and the rosters. A recording status bar takes the place of the window
 * and keeps the text, colour and font size of each label. Inflation, league and database are
 * shared objects, so the tests clear or reload them between steps to prove where a value came
 * from.
 */
#include "valuation/InflationModule.h"

#include "common/AppDefaultsClass.h"
#include "draft/RosterBoardFixture.h"
#include "league/InflationClass.h"
#include "platform/database/Database.h"
#include "valuation/DraftStatusBar.h"
#include "valuation/FootballLeague.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using InflationModule::LabelText;
using InflationModule::Rgb;
using Label = DraftStatusBar::Label;

// Keeps what each label was given; the pick label shows in its own colour.
class RecordedStatusBar : public DraftStatusBar {
public:
    static constexpr Rgb pickColour{10, 20, 30};
    // Only lblPick has a colour of its own here, so a status line in 10, 20, 30 must have taken it
    // from that label.
    Rgb ForeColor(Label label) const override { return label == Label::lblPick ? pickColour : Rgb{}; }
    void SetLabel(Label label, const LabelText& text) override { labels[label] = text; }
    // Reading with [] adds an empty entry for a label that was never set. Tests that need to know
    // whether a label was written ask count() first.
    std::map<Label, LabelText> labels;
};

TEST(InflationModuleTest, PercentAndItsLabel)
{
    const Rgb red{255, 0, 0};
    const Rgb blue{0, 0, 255};
    struct Case {
        double budget, spent, value;
        const char* text;
        Rgb colour;
    };
    // The percentage is (budget - spent) / (budget - value) - 1. In the first case 900 / 950 gives
    // -5.26, in the second 1000 / 900 gives 11.1. The last two reach 900 and -200 before they are
    // limited to the range from -100 to 400. In the third the divisor would be 0, and the result
    // is 0.
    const Case cases[] = {
        {1200, 300, 250, "INF: -5%", red},
        {1200, 200, 300, "INF: 11%", blue},
        {1200, 500, 1200, "INF: 0%", blue},   // value equal to the budget
        {100, 0, 90, "INF: 400%", blue},      // 900 clamped
        {100, 200, 0, "INF: -100%", red},     // clamped from below
    };
    for (const Case& c : cases) {
        const InflationModule::LabelText label = InflationModule::InflationLabel(
            QStringLiteral("INF: "), InflationModule::CalcInflationPercent(c.budget, c.spent, c.value));
        EXPECT_EQ(label.text, QLatin1String(c.text));
        EXPECT_EQ(label.colour, c.colour) << c.text;
    }
    EXPECT_NEAR(InflationModule::CalcInflationPercent(1200, 300, 250), -5.2631578947, 1e-9);
    // The colour follows the rounded percentage: -0.4 rounds to 0 and stays blue, -0.6 rounds to
    // -1 and turns red.
    EXPECT_EQ(InflationModule::InflationLabel(QStringLiteral("INF: "), -0.4).colour, blue);
    const InflationModule::LabelText below = InflationModule::InflationLabel(QStringLiteral("INF: "), -0.6);
    EXPECT_EQ(below.colour, red);
    EXPECT_EQ(below.text, QStringLiteral("INF: -1%"));
}

TEST(InflationModuleTest, SaveAddsTheMissingRowAndLoadReadsItBack)
{
    QTemporaryDir dir;
    gLeagueDb = db::Database::Create(dir.filePath(QStringLiteral("league.mdb")));
    gLeagueDb->Execute("create table Inflation (overall real not null default 0, hitting real not null default 0, "
                       "pitching real not null default 0)");
    Inflation() = {12.5, 1, 2};
    // The table is still empty, so this save has to insert the row; the next one must update it,
    // which the row count of 1 confirms.
    InflationModule::SaveInflation();
    Inflation() = {-3, 0, 0};
    InflationModule::SaveInflation();
    // Clearing the object first means that the -3 read below can only come from the table.
    Inflation() = {};
    InflationModule::LoadInflation();
    EXPECT_EQ(Inflation().overall, -3);
    db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select count(*) from Inflation"));
    EXPECT_EQ(rs[0].integerValue(), 1);
    rs.Close();

    gLeagueDb->Execute("delete from Inflation");
    Inflation() = {7, 0, 0};
    InflationModule::LoadInflation();
    EXPECT_EQ(Inflation().overall, 7) << "no row keeps the object's values";
    // The database is released before the temporary folder that holds its file is removed at the
    // end of the test.
    gLeagueDb.reset();
}

void createInflationTable(db::Database& database)
{
    database.Execute("create table Inflation (overall real not null default 0, hitting real not null default 0, "
                     "pitching real not null default 0)");
}

TEST(InflationModuleTest, InflationFromTheRosterBoard)
{
    LeagueFixture league("FB");
    LoadFootballLeague(league, 100);  // 12 teams, a budget of 1200
    createInflationTable(league.db());
    RosterBoardFixture fixture(12, {"QB", "RB", "Reserve"});
    // The last two texts are the value and the price: 150 + 100 = 250 in value against 200 + 100 =
    // 300 spent. The entries sit in the first and the last team's column, so a sum that skipped
    // either edge would be wrong.
    fixture.fill(1, 3, "0", "150", "200");
    fixture.fill(12, 4, "1", "100", "100");
    const InflationModule::DraftedAmounts sums = InflationModule::SumDraftedAmounts(&fixture.board);
    EXPECT_EQ(sums.spentAll, 300);
    EXPECT_EQ(sums.valueAll, 250);
    // Football does not split its amounts, so the four hitting and pitching sums stay at 0.
    EXPECT_EQ(sums.spentHitting + sums.spentPitching + sums.valueHitting + sums.valuePitching, 0);

    InflationModule::CalcInflation(&fixture.board);
    // 900 of the 1200 is left for 950 of value, hence -5.26 percent.
    EXPECT_NEAR(Inflation().overall, -5.2631578947, 1e-9);
    Inflation() = {};
    InflationModule::LoadInflation();
    EXPECT_NEAR(Inflation().overall, -5.2631578947, 1e-9) << "saved to the table";
    RecordedStatusBar bar;
    InflationModule::DisplayInflation(bar);
    EXPECT_EQ(bar.labels[Label::lblAllInf].text, "INF: -5%");
    EXPECT_EQ(bar.labels[Label::lblAllInf].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(bar.labels[Label::lblHittingInf].text, "Hitting: 0%");
    EXPECT_EQ(bar.labels[Label::lblPitchingInf].text, "Pitching: 0%");
    // Showing the inflation also refreshes the status line; count() proves that the label was
    // really written.
    EXPECT_EQ(bar.labels.count(Label::lblPicking), 1u) << "the draft status line follows";

    // Without a board both sums are 0, and 1200 / 1200 - 1 gives 0. This also sets the starting
    // value for the next check.
    InflationModule::CalcInflation(nullptr);
    EXPECT_EQ(Inflation().overall, 0) << "no board: nothing drafted";

    League().SetValue(QStringLiteral("draftType"), rt::Variant(QStringLiteral("Serpentine")));
    // The same board gave -5.26 in the auction, so a value still at 0 shows that nothing was
    // calculated for this draft type.
    InflationModule::CalcInflation(&fixture.board);
    EXPECT_EQ(Inflation().overall, 0) << "outside auctions the inflation stays";
}

TEST(InflationModuleTest, BaseballBoardSumsSplitHittersAndPitchers)
{
    LeagueFixture league("FB");
    LoadFootballLeague(league);
    // The edition is switched only after the football league is loaded; from here on the board is
    // summed by baseball rules.
    EditionScope baseball("BB");
    RosterBoardFixture fixture(12, {"C", "P", "RZ"});
    // The entry marked 0 goes to hitting, 25 spent for a value of 20. The two marked 1 go to
    // pitching, 8 + 2 = 10 spent for 10 + 3 = 13, and the one in the RZ row counts like the
    // others.
    fixture.fill(1, 3, "0", "20", "25");
    fixture.fill(2, 4, "1", "10", "8");
    fixture.fill(12, 5, "1", "3", "2");
    const InflationModule::DraftedAmounts sums = InflationModule::SumDraftedAmounts(&fixture.board);
    EXPECT_EQ(sums.spentAll, 35);
    EXPECT_EQ(sums.spentHitting, 25);
    EXPECT_EQ(sums.spentPitching, 10);
    EXPECT_EQ(sums.valueAll, 33);
    EXPECT_EQ(sums.valueHitting, 20);
    EXPECT_EQ(sums.valuePitching, 13);
}

// A serpentine draft order of 12 teams and three rounds, teams by id 1 to 12.
void insertSerpentineOrder(db::Database& database)
{
    // Even rounds run backwards. Order 14 is round 2, pick 2 and so team 13 - 2 = 11; orders 2 and
    // 23 both belong to team 2, and the last order, 36, to team 12.
    for (int order = 1; order <= 36; ++order) {
        const int round = (order - 1) / 12 + 1;
        const int pick = (order - 1) % 12 + 1;
        database.Execute(QStringLiteral("insert into DraftOrder (draftOrder, roundNumber, pickNumber, fantasyTeamId) "
                                        "values (?, ?, ?, ?)"),
                         {int32_t(order), int32_t(round), int32_t(pick), int32_t(round % 2 ? pick : 13 - pick)});
    }
}

// Moves the shared league to the given position and returns a fresh bar, so no label from an
// earlier call can be mistaken for a new one.
RecordedStatusBar statusAt(int32_t draftPosition)
{
    League().SetValue(QStringLiteral("draftPosition"), rt::Variant(draftPosition));
    RecordedStatusBar bar;
    InflationModule::DisplayDraftStatus(bar);
    return bar;
}

TEST(InflationModuleTest, DraftStatusLine)
{
    LeagueFixture league("FB");
    LoadFootballLeague(league);
    insertSerpentineOrder(league.db());
    // The order was inserted straight into the database, so the league is reloaded before its
    // status is shown. The same is done below after each change to keepers, whereas roster changes
    // show up without a reload.
    League().reload();
    const Rgb green{0, 128, 0};
    const char* ready = "Ready to Draft?   Right Mouse click on player name for options";
    const struct {
        int32_t draftPosition;
        const char* round;
        const char* pick;
        const char* status;
        std::optional<Rgb> colour;
    } cases[] = {
        {1, "Round 1 of 3", "Pick 1 of 12", ready, green},
        {0, "Round 1 of 3", "Pick 1 of 12", ready, green},   // below 1: the first pick
        {-4, "Round 1 of 3", "Pick 1 of 12", ready, green},
        {14, "Round 2 of 3", "Pick 2 of 12", "Up: Team 11  -  On Deck: Team 10", RecordedStatusBar::pickColour},
        {34, "Round 3 of 3", "Pick 10 of 12", "Up: Team 10  -  On Deck: Team 11", RecordedStatusBar::pickColour},
        // On deck is the last pick, then the last pick itself: two and one picks still to make.
        {35, "Round 3 of 3", "Pick 11 of 12", "Up: Team 11  -  On Deck: Team 12", RecordedStatusBar::pickColour},
        {36, "Round 3 of 3", "Pick 12 of 12", "Up: Team 12", RecordedStatusBar::pickColour},
    };
    // On deck is the team of the next order: after 14 comes 15, team 10. Order 36 has none after
    // it, so its text ends with the team that is up.
    for (const auto& c : cases) {
        RecordedStatusBar bar = statusAt(c.draftPosition);
        EXPECT_EQ(bar.labels[Label::lblRound].text, c.round) << c.draftPosition;
        EXPECT_EQ(bar.labels[Label::lblPick].text, c.pick) << c.draftPosition;
        const LabelText& picking = bar.labels[Label::lblPicking];
        EXPECT_EQ(picking.text, c.status) << c.draftPosition;
        EXPECT_EQ(picking.colour, c.colour) << c.draftPosition;
        EXPECT_EQ(picking.fontSize, 7) << c.draftPosition;
    }

    // Past the end: the rounds are completed only when every pick of the order was made, each by
    // the team the order gives it to.
    const auto makePicks = [&](int first, int last) {
        league.db().Execute(QStringLiteral("insert into FBRosters (playerId, teamId, draftOrder, cost, position, "
                                           "draftRound) select 1000 + draftOrder, fantasyTeamId, draftOrder, 1, "
                                           "'QB', roundNumber from DraftOrder where draftOrder between ? and ?"),
                            {int32_t(first), int32_t(last)});
    };
    makePicks(1, 34);
    // Position 40 lies beyond the 36 orders, so the picks made are counted: 36 - 34 = 2 are still
    // open.
    EXPECT_EQ(statusAt(40).labels[Label::lblPicking].text, "Draft order used up: 2 picks not made");
    makePicks(35, 35);
    EXPECT_EQ(statusAt(37).labels[Label::lblPicking].text, "Draft order used up: 1 pick not made");
    // Position 36 is still inside the order, so the normal line appears in spite of the missing
    // pick.
    EXPECT_EQ(statusAt(36).labels[Label::lblPicking].text, "Up: Team 12") << "the last pick still to make";
    makePicks(36, 36);
    RecordedStatusBar past = statusAt(40);
    EXPECT_EQ(past.labels[Label::lblPicking].text, "3 Rounds Completed");
    // The pick label stays at the last pick and does not count on with the position.
    EXPECT_EQ(past.labels[Label::lblPick].text, "Pick 12 of 12");
    EXPECT_EQ(past.labels[Label::lblPicking].colour, std::nullopt);

    // Every pick made, but players moved between teams: the teams left short are named.
    league.db().Execute("update FBRosters set teamId = 1 where draftOrder = 36");
    // Team 12 now holds two players for its three picks and is one short. Team 1 has one too many
    // and is not mentioned.
    EXPECT_EQ(statusAt(40).labels[Label::lblPicking].text, "Draft order used up: open slots for Team 12 (1)");
    league.db().Execute("update FBRosters set teamId = 1 where draftOrder in (2, 23)");
    // Orders 2 and 23 were both picks of team 2, which is left with one of three players. The
    // teams are listed by id, each with its number of open slots.
    EXPECT_EQ(statusAt(40).labels[Label::lblPicking].text,
              "Draft order used up: open slots for Team 2 (2), Team 12 (1)");
    league.db().Execute("update FBRosters set teamId = (select fantasyTeamId from DraftOrder d where "
                        "d.draftOrder = FBRosters.draftOrder)");

    // Only keepers' picks left: the draft is over.
    league.db().Execute("update DraftOrder set keeperId = 502 where draftOrder >= 35");
    League().reload();
    // Orders 35 and 36 belong to keepers, so no open pick is left from position 35 on.
    EXPECT_EQ(statusAt(35).labels[Label::lblPicking].text, "3 Rounds Completed");
    // Order 34 is the last open pick. The keepers after it are passed over, so nobody is on deck.
    EXPECT_EQ(statusAt(34).labels[Label::lblPicking].text, "Up: Team 10");
    league.db().Execute("update FBRosters set teamId = 3 where draftOrder = 36");
    EXPECT_EQ(statusAt(35).labels[Label::lblPicking].text, "Draft order used up: open slots for Team 12 (1)")
        << "a keeper's team short too";
    league.db().Execute("update DraftOrder set keeperId = 0 where draftOrder >= 35");
    league.db().Execute("delete from FBRosters");
    League().reload();

    // A keeper at the pick on the clock: the next open pick is up.
    league.db().Execute("update DraftOrder set keeperId = 501 where draftOrder in (14, 16)");
    league.db().Execute("update Teams set name = 'The Longest Team Name In The League' where teamId in (10, 8)");
    League().reload();
    RecordedStatusBar bar = statusAt(14);
    // Order 14 is a keeper's, so 15 is up: round 2, pick 3, team 10. Order 16 is passed over as
    // well, which puts order 17 on deck, pick 5 of team 13 - 5 = 8. These are the two teams with
    // the long name.
    EXPECT_EQ(bar.labels[Label::lblPick].text, "Pick 3 of 12");
    EXPECT_EQ(bar.labels[Label::lblPicking].text,
              "Up: The Longest Team Name In The League  -  On Deck: The Longest Team Name In The League");
    // The name has 35 characters, so the line comes to 2 x 35 + 18 = 88 and gets font size 6
    // instead of 7.
    EXPECT_EQ(bar.labels[Label::lblPicking].fontSize, 6) << "more than 70 characters";
}

TEST(InflationModuleTest, DraftStatusWithoutADraftOrderIsBlank)
{
    LeagueFixture league("FB");
    LoadFootballLeague(league);
    RecordedStatusBar bar = statusAt(3);
    for (Label label : {Label::lblRound, Label::lblPick, Label::lblPicking}) {
        // The labels must be written as blank and not just left alone, since an old text would
        // otherwise remain on a real bar. The count is checked before [] could add an entry
        // itself.
        ASSERT_EQ(bar.labels.count(label), 1u);
        EXPECT_EQ(bar.labels[label].text, "");
        EXPECT_EQ(bar.labels[label].colour, std::nullopt);
    }
}

}  // namespace
