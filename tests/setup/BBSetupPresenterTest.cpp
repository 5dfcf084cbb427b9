#include "setup/BBSetupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/MemorySettingsStore.h"
#include "common/ProcessingModule.h"
#include "gridui/QuickDraft.h"
#include "common/Shared.h"
#include "OtherWindows.h"
#include "PlayerCells.h"
#include "draft/DemoDraftLeague.h"
#include "draft/FullDisk.h"
#include "FailedSave.h"
#include "link/Comm.h"
#include "setup/GoalsDisplayPresenter.h"
#include "setup/LeagueTemplates.h"
#include "setup/SetupMessage.h"
#include "setup/SetupSaveRunner.h"
#include "players/InSeasonCalcs.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The demo baseball league open, the setup logic loaded on it and activated.
class BBSetupTest : public ::testing::Test {
protected:
    // The program's defaults are made once per process, in the football edition the other tests
    // of this executable expect; a baseball league made first would fix its file names.
    static void SetUpTestSuite() { AppDefaults(); }
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "shipped demo league missing";
        reopen();
    }
    // A new window's logic, loaded on the league as it is stored now.
    void reopen()
    {
        SetupServices services;
        services.loadPlayers = [this] { ++loads; };
        services.recalculate = [this] { ++recalcs; };
        setup = std::make_unique<BBSetupPresenter>(services);
        setup->Load();
        setup->Activate();
    }
    int slot(const char* position) const
    {
        for (int i = 0; i < BBSetupPresenter::SlotCount; ++i)
            if (setup->positions[size_t(i)].start.tag == QLatin1String(position))
                return i;
        return -1;
    }
    void set(const char* position, const char* start, const char* max)
    {
        const int i = slot(position);
        setup->txtPosition_Change(i, QLatin1String(start));
        if (max)
            setup->txtPositionCap_Change(i, QLatin1String(max));
    }
    QString maxOf(const char* position) const { return setup->positions[size_t(slot(position))].max.text; }
    QString text(const QString& sql)
    {
        db::Recordset rs = league.db().OpenRecordset(sql);
        return rs.Eof() ? QStringLiteral("<none>") : rt::CStr(rs[0]);
    }
    // The categories of a goals grid.
    static QStringList categories(grid::GridModel& grid)
    {
        QStringList names;
        for (int row = 1; row < grid.Rows(); ++row)
            names << grid.TextMatrix(row, 0);
        return names;
    }
    // The value cell of a category of the points grid.
    std::pair<int, int> scoreCell(const char* name) const
    {
        grid::GridModel& fg = setup->fg();
        for (int row = 1; row < fg.Rows(); ++row)
            for (int col : {1, 3})
                if (const auto parameter = fg.CellData(row, col).objectAs<ScoringParameter>())
                    if (parameter->parameterName() == QLatin1String(name))
                        return {row, col};
        return {-1, -1};
    }
    QString scoreOf(const char* name) const
    {
        const auto [row, col] = scoreCell(name);
        return row < 0 ? QStringLiteral("<none>") : setup->fg().TextMatrix(row, col);
    }

    DemoDraftLeague league{"BB"};
    std::unique_ptr<BBSetupPresenter> setup;
    int loads = 0;
    int recalcs = 0;
};

TEST_F(BBSetupTest, LoadFillsThePagesAndLeavesNothingToSave)
{
    EXPECT_FALSE(setup->Dirty());
    EXPECT_FALSE(setup->SupportsSave());
    EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("12"));
    EXPECT_EQ(setup->PositionCount(), 15);
    EXPECT_EQ(setup->positions[size_t(slot("C"))].start.text, QStringLiteral("2"));
    EXPECT_EQ(maxOf("OF"), QStringLiteral("12"));
    for (const char* combined : {"U", "UP", "MI", "CN", "RB", "RZ"}) {
        EXPECT_EQ(maxOf(combined), QStringLiteral("N/A")) << combined;
        EXPECT_FALSE(setup->positions[size_t(slot(combined))].max.enabled) << combined;
    }
    // Stored splits 0.67 and 0.33.
    EXPECT_EQ(setup->sliderHittingSplit, 67);
    EXPECT_EQ(setup->sliderPitchingSplit, 33);
    EXPECT_EQ(setup->PointsFrameCaption(), QStringLiteral("Rotisserie Points System"));
    EXPECT_EQ(setup->TemplateNames(), QStringList({"Yahoo 5x5", "Points Generic"}));
    EXPECT_EQ(setup->fgExclude().TextMatrix(0, 0), QStringLiteral("Team"));
    EXPECT_GT(setup->fgExclude().Rows(), 10);
    EXPECT_GT(setup->fg().Rows(), 1);
    EXPECT_EQ(setup->MaxToolTip(slot("P")), QStringLiteral("Max SP players including Utility and Reserves"));
}

// A number box the user leaves with a text out of its range says so once, naming the box and the
// range, and takes back what it held: the teams and their budgets stay.
TEST_F(BBSetupTest, ABadNumberIsRefusedOnceWhenTheBoxIsLeftAndTheOldValueStays)
{
    struct Case {
        const char* typed;
        bool refused;
        const char* shown;
    };
    for (const Case& c : {Case{"0", true, "12"}, Case{"abc", true, "12"}, Case{"51", true, "12"}, Case{"-", true, "12"},
                          Case{"10", false, "10"}}) {
        league.messages.shown.clear();
        setup->txtTeamCount_Change(QLatin1String(c.typed));
        EXPECT_EQ(setup->txtTeamCount_LostFocus(), c.refused) << c.typed;
        EXPECT_EQ(setup->txtTeamCount.text, QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(setup->teamSelector().GetCurrentCount(), QString::fromLatin1(c.shown).toInt()) << c.typed;
        EXPECT_EQ(league.messages.prompts(),
                  c.refused ? QStringList{"\"# Teams\" takes a number from 1 to 50; it stays 12."} : QStringList{})
            << c.typed;
    }
    setup->txtDollarsAllowed_Change(QStringLiteral("300"));
    EXPECT_FALSE(setup->txtDollarsAllowed_Validate());
    for (const Case& c : {Case{"", true, "300"}, Case{"70000", true, "300"}, Case{"$5", true, "300"}, Case{"a", true, "300"},
                          Case{"-", true, "300"}, Case{"250", false, "250"}}) {
        league.messages.shown.clear();
        setup->txtDollarsAllowed_Change(QLatin1String(c.typed));
        EXPECT_TRUE(league.messages.shown.empty()) << "no message while typing " << c.typed;
        EXPECT_EQ(setup->txtDollarsAllowed_Validate(), c.refused) << c.typed;
        EXPECT_EQ(setup->txtDollarsAllowed.text, QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(setup->teamSelector().fgFantasyTeams().TextMatrix(1, TeamSelectorPresenter::colBudget),
                  QLatin1String(c.shown));
        EXPECT_EQ(league.messages.shown.size(), c.refused ? 1u : 0u) << c.typed;
    }
    EXPECT_EQ(league.messages.prompts(), QStringList{}) << "the last case was accepted";
    const QString minBid = setup->txtMinBidValue.text;
    setup->txtMinBidValue_Change(QStringLiteral("-1"));
    EXPECT_TRUE(setup->txtMinBidValue_Validate());
    EXPECT_EQ(setup->txtMinBidValue.text, minBid);
    const QString eligibility = setup->txtPositionElig.text;
    setup->txtPositionElig_Change(QStringLiteral("0"));
    EXPECT_TRUE(setup->txtPositionElig_Validate());
    EXPECT_EQ(setup->txtPositionElig.text, eligibility);

    // Start above Max raises Max; Max below Start takes Start back; "2.0" reads "2".
    set("C", "3", "2");
    setup->txtPositionCap_Validate(slot("C"));
    setup->txtPosition_Validate(slot("C"));
    EXPECT_EQ(maxOf("C"), QStringLiteral("3"));
    // The Max left is the one the box shows again once the Start is below it.
    set("C", "1", nullptr);
    setup->txtPosition_Validate(slot("C"));
    EXPECT_EQ(maxOf("C"), QStringLiteral("2"));
    set("C", "3", nullptr);
    setup->txtPosition_Validate(slot("C"));
    set("1B", "2.0", "1");
    setup->txtPositionCap_Validate(slot("1B"));
    EXPECT_EQ(maxOf("1B"), QStringLiteral("2.0"));
    setup->txtPosition_Validate(slot("1B"));
    EXPECT_EQ(setup->positions[size_t(slot("1B"))].start.text, QStringLiteral("2"));
    EXPECT_TRUE(setup->DirtyRequiresReset());
}

// A team count typed and refused, or typed back to what it was, changes no team: the keepers of
// the draft order survive the save.
TEST_F(BBSetupTest, ATeamCountThatChangesNoTeamKeepsTheKeepers)
{
    grid::GridModel& order = setup->draftOrder().fgDraftOrder();
    ASSERT_TRUE(order.EditCell(1, DraftOrderPresenter::colKeeper));
    order.SetComboIndex(1);
    ASSERT_TRUE(order.CommitEdit());
    const int32_t keeper = setup->draftOrder().KeeperIds()[1];
    for (const char* typed : {"0", "12"}) {
        setup->txtTeamCount_Change(QLatin1String(typed));
        setup->txtTeamCount_LostFocus();
    }
    ASSERT_TRUE(setup->Save());
    EXPECT_EQ(league.count(QStringLiteral("select keeperId from DraftOrder where draftOrder = 1")), keeper);
}

TEST_F(BBSetupTest, PositionMaximumsNameTheShortGroupsAndCorrectOnYes)
{
    // The worked case: C 1/2, 1B 2B SS 3B 1/1, OF 5/5, DH 0/1, P 9/9, RP 0/0, CN, MI, U 1, RB 3.
    const struct {
        const char* position;
        const char* start;
        const char* max;
    } rows[] = {{"C", "1", "2"},  {"1B", "1", "1"}, {"2B", "1", "1"}, {"SS", "1", "1"}, {"3B", "1", "1"},
                {"OF", "5", "5"}, {"DH", "0", "1"}, {"P", "9", "9"},  {"RP", "0", "0"}, {"CN", "1", nullptr},
                {"MI", "1", nullptr}, {"U", "1", nullptr}, {"UP", "0", nullptr}, {"RB", "3", nullptr}, {"RZ", "0", nullptr}};
    for (const auto& row : rows)
        set(row.position, row.start, row.max);
    league.messages.answer(SetupMessage::Yes);
    int16_t cancel = 0;
    setup->CheckPositionMaximums(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(setup->CurrentPage(), 1);
    ASSERT_FALSE(league.messages.prompts().isEmpty());
    EXPECT_TRUE(league.messages.prompts().last().contains(QStringLiteral("positions: CN, MI, Reserve\r\n")));
    EXPECT_EQ(maxOf("OF"), QStringLiteral("6"));
    EXPECT_EQ(maxOf("P"), QStringLiteral("10"));
    EXPECT_EQ(maxOf("1B"), QStringLiteral("2"));
    EXPECT_EQ(maxOf("2B"), QStringLiteral("2"));
    cancel = 0;
    setup->CheckPositionMaximums(cancel);
    EXPECT_EQ(cancel, 0);

    for (const char* bid : {"$5", "-1", "10001"}) {
        setup->txtMinBidValue_Change(QLatin1String(bid));
        cancel = 0;
        setup->CheckPositionMaximums(cancel);
        EXPECT_EQ(cancel, 1) << bid;
        EXPECT_EQ(setup->CurrentPage(), 4) << bid;
    }
}

TEST_F(BBSetupTest, SlidersAuctionStyleAndScoringSwitch)
{
    setup->sliderHittingSplit_Change(65);
    EXPECT_EQ(setup->sliderPitchingSplit, 35);
    EXPECT_EQ(setup->PitchingLabel(), QStringLiteral("Pitching (35%):"));
    setup->sliderEAV_Click(1);
    EXPECT_EQ(setup->EavLabel(), QStringLiteral("Aggressive"));

    setup->frameAuctionStyle_Click(false);
    EXPECT_EQ(setup->txtDollarsAllowed.text, QStringLiteral("260"));
    EXPECT_EQ(setup->btnDraftType.caption, QStringLiteral("Serpentine"));
    EXPECT_FALSE(setup->teamSelector().BudgetColVisible());
    EXPECT_TRUE(setup->DirtyRequiresReset());
    // Fantasy chosen without an auction: number cells, Fantasy Points offered and chosen.
    setup->tbtnFantasy_Click();
    EXPECT_EQ(setup->fg().ColDataType(1), grid::DataType::Number);
    EXPECT_EQ(setup->PointsFrameCaption(), QStringLiteral("Fantasy Points System"));
    setup->ChooseRankDisplay(QStringLiteral("Fantasy Points"));
    // Rotisserie: no Fantasy Points, so Roto Scoring Value in its place; the cheat sheet's choice
    // is still offered and stays; tick boxes.
    setup->tbtnRoto_Click();
    EXPECT_FALSE(setup->cheatsheetDisplayOption.Available(QStringLiteral("Fantasy Points")));
    EXPECT_EQ(setup->rankDisplayOption.caption, QStringLiteral("Roto Scoring Value"));
    EXPECT_EQ(setup->cheatsheetDisplayOption.caption, QStringLiteral("Expected Auction Value"));
    EXPECT_EQ(setup->fg().ColDataType(1), grid::DataType::Boolean);
    // Fantasy again offers the choice made, which comes back.
    setup->tbtnFantasy_Click();
    EXPECT_EQ(setup->rankDisplayOption.caption, QStringLiteral("Fantasy Points"));

    setup->btnResetDefaults_Click();
    EXPECT_EQ(setup->sliderHittingSplit, 65);
    EXPECT_EQ(setup->txtMinBidValue.text, QStringLiteral("1"));
    EXPECT_EQ(setup->txtPositionElig.text, QStringLiteral("20"));
    EXPECT_EQ(setup->EavLabel(), QStringLiteral("Typical"));
}

TEST_F(BBSetupTest, SaveWritesTheLeagueAndAFailingStatementChangesNoTable)
{
    setup->txtTeamCount_Change(QStringLiteral("10"));
    setup->txtTeamCount_LostFocus();
    setup->sliderPitchingSplit_Change(35);
    setup->cmbLeague_Change(QStringLiteral("AL"));
    grid::GridModel& exclude = setup->fgExclude();
    exclude.SetTextMatrix(1, 1, QStringLiteral("True"));
    const QString excluded = rt::CStr(exclude.CellData(1, 0)).toUpper();
    EXPECT_TRUE(setup->Save());
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams")), 10);
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from BBLeagueParameters where pitchingSplit = 0.35 and "
                                          "hittingSplit = 0.65 and leagueType = 'AL' and teamCount = 10")),
              1);
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from ExcludeTeams where teamName = '") + excluded + "'"), 1);
    EXPECT_EQ(recalcs, 1);
    EXPECT_TRUE(league.events.names.contains(QStringLiteral("SettingsChanged")));
    EXPECT_FALSE(setup->Dirty());

    // A statement that fails inside the save: every table as before, the edits kept.
    league.db().Execute(QStringLiteral("create trigger refuse before update on BBPositionParameters begin select "
                                       "raise(abort, 'refused'); end"));
    setup->txtTeamCount_Change(QStringLiteral("8"));
    setup->txtTeamCount_LostFocus();
    set("C", "1", nullptr);
    EXPECT_FALSE(setup->Save());
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams")), 10);
    EXPECT_EQ(league.count(QStringLiteral("select teamCount from BBLeagueParameters")), 10);
    EXPECT_TRUE(setup->Dirty());
    EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("8"));
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("The league settings could not be saved: ")));
}

// A save the full disk refuses keeps nothing of itself and says so, with the cause in the log; the
// edits stay on screen and are saved once there is room again.
TEST_F(BBSetupTest, ASaveTheFullDiskRefusesKeepsNothingAndTheEditsSaveOnceThereIsRoom)
{
    FullDisk disk([this] { league.openDatabases(); });
    const QString before = StoredTables(league.db());
    setup->txtTeamCount_Change(QStringLiteral("10"));
    setup->txtTeamCount_LostFocus();
    set("C", "1", nullptr);

    disk.Fill();
    EXPECT_FALSE(setup->Save());
    disk.Free();

    ExpectFullDiskSaid(league.messages.prompts(), league.folder());
    EXPECT_EQ(StoredTables(league.db()), before);
    EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("10"));
    EXPECT_EQ(setup->positions[size_t(slot("C"))].start.text, QStringLiteral("1"));
    EXPECT_TRUE(setup->Dirty());

    EXPECT_TRUE(setup->Save());
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams")), 10);
    EXPECT_EQ(text(QStringLiteral("select maxAllowed from BBPositionParameters where positionName = 'C'")),
              QStringLiteral("1"));
}

TEST_F(BBSetupTest, GoalsFollowThePointsGridAsShownAndTheSaveWritesThem)
{
    GoalsPresenter& batters = setup->goalsCtl1();
    GoalsPresenter& pitchers = setup->goalsCtl2();
    EXPECT_EQ(categories(batters.fg()), QStringList({"HR", "SB", "RBI", "R", "AVG"}));
    EXPECT_FALSE(categories(pitchers.fg()).isEmpty());

    // An unsaved score on page 1 counts on the goals page.
    const auto [row, col] = scoreCell("AB");
    setup->fg().SetTextMatrix(row, col, QStringLiteral("1"));
    setup->RunLink(QStringLiteral("mnuGoals"));
    EXPECT_EQ(setup->CurrentPage(), 6);
    EXPECT_EQ(categories(batters.fg()), QStringList({"AB", "HR", "SB", "RBI", "R", "AVG"}));

    ASSERT_TRUE(batters.fg().EditCell(2, 1));
    batters.fg().SetEditText(QStringLiteral("300"));
    ASSERT_TRUE(batters.fg().CommitEdit());
    EXPECT_TRUE(setup->SupportsSave());
    EXPECT_FALSE(setup->DirtyRequiresReset());
    EXPECT_TRUE(setup->Save());
    EXPECT_EQ(text(QStringLiteral("select goal from BBScoringParameters where parameterName = 'HR' and fantasySystem = 'roto'")),
              QStringLiteral("300"));
    EXPECT_EQ(text(QStringLiteral("select goal from BBScoringParameters where parameterName = 'HR' and fantasySystem = "
                                  "'fantasy'")),
              QStringLiteral("0"));
    EXPECT_FALSE(setup->Dirty());

    // The system chosen on screen decides the rows, each time the page opens.
    setup->tbtnFantasy_Click();
    setup->JumpTabGoals();
    EXPECT_EQ(categories(batters.fg()).first(), QStringLiteral("HR"));
    EXPECT_TRUE(categories(batters.fg()).contains(QStringLiteral("1B")));
    EXPECT_FALSE(categories(batters.fg()).contains(QStringLiteral("AVG")));

    // A save that breaks after the goals were written keeps them changed on screen and in no table.
    league.db().Execute(QStringLiteral("create trigger refuse before update on UpdateStatus begin select "
                                       "raise(abort, 'refused'); end"));
    ASSERT_TRUE(batters.fg().EditCell(1, 1));
    batters.fg().SetEditText(QStringLiteral("45"));
    ASSERT_TRUE(batters.fg().CommitEdit());
    EXPECT_FALSE(setup->Save());
    EXPECT_TRUE(batters.Dirty());
    EXPECT_EQ(text(QStringLiteral("select goal from BBScoringParameters where parameterName = 'HR' and fantasySystem = "
                                  "'fantasy'")),
              QStringLiteral("0"));
    league.db().Execute(QStringLiteral("drop trigger refuse"));

    // The display control lists both systems, its three value columns alike.
    GoalsDisplayPresenter display;
    display.UpdateTeam(3);
    EXPECT_EQ(categories(display.fgGoalsBatter()).count(QStringLiteral("HR")), 2);
    const int hr = int(categories(display.fgGoalsBatter()).lastIndexOf(QStringLiteral("HR"))) + 1;
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(display.fgGoalsBatter().TextMatrix(hr, c), QStringLiteral("300")) << c;
    EXPECT_EQ(display.fgGoalsPitcher().TextMatrix(0, 3), QStringLiteral("% Complete"));
}

TEST_F(BBSetupTest, ATemplateFillsThePagesFromItsRowsAndZeroesWhatItLacks)
{
    league.db().Execute(QStringLiteral("alter table LeagueTemplates add column [Tiny] text;"
                                       "delete from LeagueTemplates where parameterName = '1B'"));
    const struct {
        const char* parameter;
        const char* value;
    } rows[] = {{"fantasySystem", "0"}, {"numberTeams", "10"}, {"C", "3"}, {"b-HR", "1"}, {"p-W", "1"}, {"OF", "x"}};
    for (const auto& row : rows)
        league.db().Execute(QStringLiteral("update LeagueTemplates set [Tiny] = ? where parameterName = ?"),
                            {row.value, row.parameter});
    const QString firstBase = setup->positions[size_t(slot("1B"))].start.text;
    const QString budget = setup->txtDollarsAllowed.text;
    setup->Load();
    setup->Activate();
    ASSERT_TRUE(setup->TemplateNames().contains(QStringLiteral("Tiny")));
    setup->cmbLeague_Change(QStringLiteral("NL"));
    setup->ApplyLeagueTemplate(QStringLiteral("Tiny"));

    EXPECT_EQ(setup->btnLeagueTemplate, QStringLiteral("Tiny"));
    EXPECT_EQ(setup->positions[size_t(slot("C"))].start.text, QStringLiteral("3"));
    EXPECT_EQ(setup->positions[size_t(slot("1B"))].start.text, firstBase);
    for (const PositionRow& row : setup->positions) {
        if (row.max.enabled && !row.max.tag.isEmpty()) {
            EXPECT_EQ(row.max.text, QStringLiteral("12")) << row.max.tag.toStdString();
        }
    }
    EXPECT_EQ(setup->cmbLeague, QStringLiteral("NL"));
    EXPECT_FALSE(setup->fantasySelected);
    // Without a budget row the league keeps its budget.
    EXPECT_EQ(setup->txtDollarsAllowed.text, budget);
    EXPECT_EQ(setup->btnDraftType.caption, QStringLiteral("Serpentine"));
    EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("10"));
    EXPECT_EQ(setup->teamSelector().GetCurrentCount(), 10);
    const struct {
        const char* category;
        const char* shown;
    } scores[] = {{"HR", "1"}, {"RBI", "0"}, {"AVG", "0"}, {"W", "1"}, {"ERA", "0"}};
    for (const auto& score : scores)
        EXPECT_EQ(scoreOf(score.category), QLatin1String(score.shown)) << score.category;
    EXPECT_EQ(categories(setup->goalsCtl1().fg()), QStringList({"HR"}));
    EXPECT_EQ(categories(setup->goalsCtl2().fg()), QStringList({"W"}));
    EXPECT_TRUE(setup->Dirty());
    EXPECT_TRUE(setup->DirtyRequiresReset());
}

TEST_F(BBSetupTest, SaveKeepsTheCapsOfNAMaxBoxesAndStoresCaseOnlyExclusionsOnce)
{
    league.db().Execute(QStringLiteral("update BBPositionParameters set maxAllowedCap = 7 where positionName = 'U'"));
    set("U", "2", nullptr);
    set("C", "2", "4");
    EXPECT_EQ(maxOf("U"), QStringLiteral("N/A"));
    grid::GridModel& exclude = setup->fgExclude();
    const QString team = rt::CStr(exclude.CellData(1, 0));
    exclude.SetCellData(2, 0, rt::Variant(team.toLower()));
    exclude.SetTextMatrix(1, 1, QStringLiteral("True"));
    exclude.SetTextMatrix(2, 1, QStringLiteral("True"));
    setup->SetDirty(true);
    ASSERT_TRUE(setup->Save());
    EXPECT_EQ(text(QStringLiteral("select maxAllowed || '/' || maxAllowedCap from BBPositionParameters where positionName = 'U'")),
              QStringLiteral("2.0/7.0"));
    EXPECT_EQ(text(QStringLiteral("select maxAllowed || '/' || maxAllowedCap from BBPositionParameters where positionName = 'C'")),
              QStringLiteral("2.0/4.0"));
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from ExcludeTeams")), 1);
    EXPECT_EQ(text(QStringLiteral("select teamName from ExcludeTeams")), team.toUpper());
}

// Records the keys written, in order.
class RecordingSettings : public MemorySettingsStore {
public:
    void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) override
    {
        written << key;
        MemorySettingsStore::SaveSetting(appName, section, key, value);
    }
    QStringList written;
};

TEST_F(BBSetupTest, ProgramSettingsShowTheirDefaultsAndAreWrittenInTheirOrderWithTheFormatting)
{
    RecordingSettings store;
    SetSettingsStore(&store);
    setup->ReloadFromObjects();
    using P = ProgramSettingsPage;
    const struct {
        P::Option option;
        int16_t shown;
    } defaults[] = {{P::PopupCost, 1},        {P::Tooltips, 1},         {P::Reserves, 0},   {P::QuickDraft, 0},
                    {P::ColorCheatSheets, 1}, {P::ColorProjections, 1}, {P::RecalcMock, 1}, {P::IncludeReserves, 0}};
    for (const auto& d : defaults)
        EXPECT_EQ(setup->settings.value(d.option), d.shown) << d.option;
    EXPECT_EQ(QString::fromUtf8(P::Describe(P::RecalcMock).caption),
              QStringLiteral("During Mock or Live Draft recalculate to capture position scarcity"));
    EXPECT_EQ(QString::fromUtf8(P::Describe(P::IncludeReserves).toolTip),
              QStringLiteral("This option specifies wether or not to include reserve players in budget calculations"));
    // The Quick Draft box shows the mode in force.
    gQuickDraft = true;
    setup->ReloadFromObjects();
    EXPECT_EQ(setup->settings.value(P::QuickDraft), 1);
    gQuickDraft = false;
    setup->ReloadFromObjects();

    setup->settings.setValue(P::Reserves, 1);
    setup->places[0] = QStringLiteral("2");
    setup->SetDirty(true);
    EXPECT_TRUE(setup->Save());
    const QStringList order = {"PopupCost",       "Tooltips",         "Reserves",   "QuickDraft",
                               "ColorCheatSheets1", "ColorProjections", "RecalcMock", "IncludeReserves"};
    QStringList options;
    for (const QString& key : store.written)
        if (order.contains(key))
            options << key;
    EXPECT_EQ(options, order);
    EXPECT_EQ(store.GetSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("Reserves")), QStringLiteral("1"));
    EXPECT_EQ(store.GetSetting(Shared::ProgramTitle, QStringLiteral("Settings"), QStringLiteral("IncludeReserves")),
              QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("select formatDigits from Formatting where fieldName = 'cheatsheetDollarPlaces'")),
              QStringLiteral("2"));
    SetSettingsStore(nullptr);
}

// Another window changes what the setup shows; the setup, saved afterwards, shows the change and
// does not write its older copy over it.
TEST(BBSetupFollowsOtherWindows, AChangeElsewhereSurvivesTheSetupSaveAndShows)
{
    // Made in the football edition first, as for the other tests of this executable.
    AppDefaults();
    using P = ProgramSettingsPage;
    const auto teamName = [](BBSetupPresenter& setup, int row) {
        return setup.teamSelector().fgFantasyTeams().TextMatrix(row, TeamSelectorPresenter::colName);
    };
    const struct Case {
        const char* change;
        std::function<void(OtherWindows&)> inOtherWindow;
        std::function<bool(BBSetupPresenter&)> shown;
        std::function<bool(OtherWindows&)> stored;
    } cases[] = {
        {"team renamed on the board", [](OtherWindows& w) { w.RenameTeamOnBoard(3, QStringLiteral("Sluggers")); },
         [&](BBSetupPresenter& s) { return teamName(s, 3) == QLatin1String("Sluggers"); },
         [](OtherWindows& w) {
             return w.stored(QStringLiteral("select name from Teams where teamNumber=3")) == QLatin1String("Sluggers");
         }},
        {"cost popup switched off", [](OtherWindows& w) { w.SwitchCostPopupOff(); },
         [](BBSetupPresenter& s) { return s.settings.value(P::PopupCost) == 0; },
         [](OtherWindows&) { return OtherWindows::storedOption("Settings", "PopupCost") == QLatin1String("0"); }},
        {"program settings saved", [](OtherWindows&) { OtherWindows::SaveSettingsDialog(P::ColorCheatSheets, 0); },
         [](BBSetupPresenter& s) { return s.settings.value(P::ColorCheatSheets) == 0; },
         [](OtherWindows&) { return OtherWindows::storedOption("Settings", "ColorCheatSheets1") == QLatin1String("0"); }},
        {"league switched", [](OtherWindows& w) { w.SwitchLeague(QStringLiteral("Other"), QStringLiteral("Other Team"), 345); },
         [&](BBSetupPresenter& s) {
             return s.lblLeague == QLatin1String("Other") && s.CurrentPage() == 0 && teamName(s, 1) == QLatin1String("Other Team") &&
                    s.txtDollarsAllowed.text == QLatin1String("345");
         },
         [](OtherWindows& w) {
             return w.stored(QStringLiteral("select name from Teams where teamNumber=1")) == QLatin1String("Other Team") &&
                    w.stored(QStringLiteral("select dollarsAllowed from BBLeagueParameters")) == QLatin1String("345");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        OtherWindows windows("BB");
        if (!windows.present())
            GTEST_SKIP() << "shipped demo league missing";
        SetupServices services;
        services.loadPlayers = [] {};
        services.recalculate = [] {};
        BBSetupPresenter setup(services);
        setup.Load();
        setup.Activate();
        setup.ShowPage(4);

        c.inOtherWindow(windows);
        setup.Activate();
        EXPECT_TRUE(c.shown(setup));
        setup.SetDirty(true);
        EXPECT_TRUE(setup.cmdOk_Click());
        EXPECT_TRUE(c.stored(windows));
        EXPECT_TRUE(c.shown(setup));
    }
}

TEST_F(BBSetupTest, ASaveReadsThePlayersAgainOnlyWhereItChangesWhatTheyHold)
{
    const struct Case {
        const char* change;
        std::function<void()> edit;
        int loads;
    } cases[] = {
        {"a starter count", [&] { set("C", "1", nullptr); }, 0},
        {"the points system, which has columns of its own", [&] { setup->tbtnFantasy_Click(); }, 1},
        {"back to roto", [&] { setup->tbtnRoto_Click(); }, 1},
        {"a league type that leaves out players", [&] { setup->cmbLeague_Change(QStringLiteral("AL")); }, 1},
        {"a starter count while the league type leaves out players", [&] { set("C", "2", nullptr); }, 0},
        {"every league again", [&] { setup->cmbLeague_Change(QStringLiteral("AL/NL")); }, 1},
    };
    for (const Case& c : cases) {
        loads = recalcs = 0;
        c.edit();
        EXPECT_TRUE(setup->DirtyRequiresReset()) << c.change;
        EXPECT_TRUE(setup->Save()) << c.change;
        EXPECT_EQ(loads, c.loads) << c.change;
        EXPECT_EQ(recalcs, 1) << c.change;
    }
}

// The baseball demo league with the services of a save: the tables read again from the league
// and the recalculation of the board's picks.
class BBSetupSaveValues : public testing::Test {
protected:
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "shipped demo league missing";
        services.loadPlayers = [] {
            for (int16_t t = 0; t < gPlayerTypeCount; ++t)
                PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
        };
        services.recalculate = [this] {
            recalculation.Recalc(InflationModule::SumDraftedAmounts(RosterBoard::Grid()));
        };
    }

    // Made in the football edition first, as for the other tests of this executable.
    const bool defaultsMade = (AppDefaults(), true);
    DemoDraftLeague league{"BB"};
    FullRecalculation recalculation{AppEvents(), QStringLiteral(TOLVERN_BIN_DIR)};
    SetupServices services;
};

TEST_F(BBSetupSaveValues, PlayersKeptInMemoryAreValuedAsTheTablesReadAgain)
{
    BBSetupPresenter setup(services);
    setup.Load();
    setup.Activate();
    recalculation.Recalc({});
    for (const char* starters : {"1", "2", "1"}) {
        setup.txtPosition_Change(0, QLatin1String(starters));
        ASSERT_TRUE(setup.Save());
    }
    const std::vector<QStringList> kept = PlayerCells();
    SetupSaveRunner::ResetAndRecalc(true, true, &setup, services);
    EXPECT_EQ(FirstDifference(kept, PlayerCells()), "");
}

// A league whose scoring system changed and changed back holds the values of one that never
// changed, in every column, as valued at once and as read again at the next start: no figure that
// only the other system computes (a points league's FP in a rotisserie league, its Simple in a
// points league) stays stored or shown, for a keeper on the board too.
TEST_F(BBSetupSaveValues, ASystemChangedAndBackValuesThePlayersAsIfItNeverChanged)
{
    // Each recalculation stores what it computed, as the projections window's does.
    services.recalculate = [this] {
        recalculation.Recalc(InflationModule::SumDraftedAmounts(RosterBoard::Grid()));
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));
    };
    const int32_t keeper = 1276;
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId = ?, keeperCost = 20 where draftOrder = 1"), {keeper});
    // Every player's values as shown, then the keeper's slot on the board.
    const auto values = [] {
        std::vector<QStringList> cells = PlayerCells(false);
        QString slot;
        const int team = DraftModule::FindPlayerOnRoster(QString::number(keeper), slot);
        const grid::GridModel& board = *RosterBoard::Grid();
        QStringList fields;
        for (int row = DraftModule::kFirstSlotRow; team >= 1 && row < board.Rows(); ++row)
            if (board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldId)) == QString::number(keeper))
                for (int field = 0; field < DraftModule::kFieldsPerTeam; ++field)
                    fields << board.TextMatrix(row, DraftModule::GetRosterCol(team, field));
        cells.push_back(fields);
        return cells;
    };
    const auto readAndValue = [this] {
        services.loadPlayers();
        services.recalculate();
    };
    for (const char* system : {"roto", "fantasy"}) {
        SCOPED_TRACE(system);
        const bool points = QLatin1String(system) == QLatin1String("fantasy");
        // A league of this system from the start: valued and stored, the keeper drafted at the
        // values of a valuation that counts him, and the next start.
        league.db().Execute(QStringLiteral("update BBLeagueParameters set fantasySystem = ?"), {QString::fromLatin1(system)});
        league.db().Execute(QStringLiteral("update InSeasonCalcs set FP = NULL, Simple = NULL"));
        League().reload();
        ScoringList().reload();
        BBSetupPresenter setup(services);
        readAndValue();
        for (int drafted = 0; drafted < 2; ++drafted)
            SetupSaveRunner::ResetAndRecalc(true, true, &setup, services);
        readAndValue();
        const std::vector<QStringList> unchanged = values();

        setup.Load();
        setup.Activate();
        for (bool toPoints : {!points, points}) {
            if (toPoints)
                setup.tbtnFantasy_Click();
            else
                setup.tbtnRoto_Click();
            // The reset of the rosters that a change of system asks for.
            league.messages.answer(SetupMessage::Yes);
            ASSERT_TRUE(setup.Save());
        }
        const QString otherValue = points ? QStringLiteral("Simple") : QStringLiteral("FP");
        int32_t shown = 0;
        for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
            const PlayerS& table = PlayerModule::PlayerTable(t);
            const int32_t col = table.ColIndex(otherValue);
            for (int32_t r = 0; r < table.rows(); ++r)
                shown += !table.TextMatrixRawRow(r, col).isEmpty();
        }
        EXPECT_EQ(shown, 0) << otherValue.toStdString();
        // The last save drafted the keeper again at his value in the system it stored, with no
        // further reset; so too after the next start.
        readAndValue();
        EXPECT_EQ(FirstDifference(unchanged, values()), "");
    }
}

// The save that resets the rosters drafts the keepers after its recalculation: the board shows
// each keeper's VAM of it.
TEST_F(BBSetupSaveValues, AKeepersBoardVamIsTheRecalculationsAfterAResettingSave)
{
    // The stored values are those of a valuation without the keeper.
    recalculation.Recalc({});
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));
    const int32_t keeper = 1276;
    league.db().Execute(QStringLiteral("update DraftOrder set keeperId = ? where draftOrder = 1"), {keeper});
    League().reload();
    BBSetupPresenter setup(services);
    SetupSaveRunner::ResetAndRecalc(true, true, &setup, services);

    QString slot;
    const int team = DraftModule::FindPlayerOnRoster(QString::number(keeper), slot);
    ASSERT_GE(team, 1);
    const grid::GridModel& board = *RosterBoard::Grid();
    const PlayerS& hitters = PlayerModule::PlayerTable(0);
    const QString now = hitters.TextMatrixRawRow(hitters.PlayerIdToRow(keeper), hitters.ColIndex(QStringLiteral("VAM")));
    int shown = 0;
    for (int row = DraftModule::kFirstSlotRow; row < board.Rows(); ++row)
        if (board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldId)) == QString::number(keeper)) {
            EXPECT_EQ(board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldVAM)), now);
            ++shown;
        }
    EXPECT_EQ(shown, 1);
}

}  // namespace

namespace {

// A count typed into "# Teams" and saved without leaving the box is the count the save writes:
// the reset it calls for goes with it, so no pick of a dropped team stays behind.
TEST_F(BBSetupTest, ATeamCountTypedAndSavedWithoutLeavingTheBoxResetsTheRosters)
{
    const int32_t lastTeam = league.count(QStringLiteral("select teamId from Teams where teamNumber = 12"));
    league.db().Execute(QStringLiteral("insert into BBRosters (playerId, teamId, draftOrder, cost, position) values "
                                       "(1, ?, 12, 5, 'P')"),
                        {lastTeam});
    setup->txtTeamCount_Change(QStringLiteral("8"));
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(setup->QueryUnload());
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams")), 8);
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from BBRosters")), 0);
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from DraftOrder where fantasyTeamId not in (select teamId from Teams)")), 0);
}

// The points grid shows and saves the scores of the league's system as its columns take them:
// after a switch between a points league, a rotisserie league and one with Advanced ticked, in any
// order, a save keeps every score as stored.
TEST_F(BBSetupTest, EveryScoreSurvivesASaveAfterASwitchBetweenScoringSystems)
{
    struct System {
        const char* name;
        const char* fantasySystem;
        int advanced;
        grid::DataType column;
    };
    const System systems[] = {{"points", "fantasy", 0, grid::DataType::Number},
                              {"rotisserie", "roto", 0, grid::DataType::Boolean},
                              {"rotisserie with Advanced", "roto", -1, grid::DataType::Number}};
    // An Advanced rotisserie league weighs a category twice.
    league.db().Execute(QStringLiteral("update BBScoringParameters set score = 2 where fantasySystem = 'roto' and "
                                       "parameterName = 'HR'"));
    league.db().Execute(QStringLiteral("create table keptScores as select * from BBScoringParameters"));
    const QString scores = QStringLiteral("select group_concat(fantasySystem || parameterName || '=' || score) from "
                                          "(select * from BBScoringParameters order by scoringParameterId)");
    const QString stored = text(scores);
    auto open = [&](const System& system) {
        league.db().Execute(QStringLiteral("update BBLeagueParameters set fantasySystem = ?, rotoAdvanced = ?"),
                            {QString::fromLatin1(system.fantasySystem), int32_t(system.advanced)});
        League().reload();
        ScoringList().reload();
    };
    for (const System& from : systems)
        for (const System& to : systems) {
            SCOPED_TRACE(std::string(from.name) + " to " + to.name);
            open(from);
            setup->ReloadFromObjects();
            setup->ApplyScoringSystem();
            open(to);
            AppEventClass record;
            setup->LeagueChangedEvent(record);
            EXPECT_EQ(setup->fg().ColDataType(1), to.column);
            EXPECT_EQ(setup->fg().ColDataType(3), to.column);
            setup->txtMinBidValue_Change(QStringLiteral("2"));
            EXPECT_TRUE(setup->Save());
            EXPECT_EQ(text(scores), stored);
            league.db().Execute(QStringLiteral("delete from BBScoringParameters"));
            league.db().Execute(QStringLiteral("insert into BBScoringParameters select * from keptScores"));
        }
}

// While a live league-link draft runs the save refuses, as the football one does: the picks that
// arrive meanwhile are never reset.
TEST_F(BBSetupTest, TheSaveRefusesWhileALiveLinkedDraftRuns)
{
    QFile lock(AppDefaults().dataPath() + QStringLiteral("/commlock.txt"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    gLinkDraftActive = true;
    setup->tbtnFantasy_Click();
    int16_t cancel = 0;
    setup->SaveLeagueSettings(cancel);
    gLinkDraftActive = false;
    QFile::remove(lock.fileName());
    EXPECT_EQ(cancel, 1);
    ASSERT_FALSE(league.messages.prompts().isEmpty());
    EXPECT_EQ(league.messages.prompts().last(),
              QStringLiteral("Your draft is currently in progress.  Please exit the Yahoo Link before saving.\r\n"
                             "After saving changes, you can reestablish the link"));
    EXPECT_EQ(text(QStringLiteral("select fantasySystem from BBLeagueParameters")), QStringLiteral("roto"));
    EXPECT_TRUE(setup->Dirty());
}

// Records whether the long-operation guard was on when each message was shown.
class GuardSeen : public ScriptedMessageService {
public:
    int16_t ShowMessage(const QString& prompt, int32_t style, const QString& title, int32_t icon) override
    {
        busy.push_back(ProcessingModule::gBusy);
        return ScriptedMessageService::ShowMessage(prompt, style, title, icon);
    }
    std::vector<bool> busy;
};

// With players on the roster (a keeper counts), a change that resets the draft asks first when the
// league has its board file, under the long-operation guard; without the board file it asks
// nothing and resets.
TEST_F(BBSetupTest, AResettingChangeAsksWhenPlayersAreRosteredAndTheBoardFileExists)
{
    grid::GridModel& order = setup->draftOrder().fgDraftOrder();
    ASSERT_TRUE(order.EditCell(1, DraftOrderPresenter::colKeeper));
    order.SetComboIndex(1);
    ASSERT_TRUE(order.CommitEdit());
    ASSERT_TRUE(setup->Save());
    ASSERT_EQ(league.count(QStringLiteral("select count(*) from BBRosters")), 1);
    const QString boardFile = DraftModule::GetRosterFileName(AppDefaults().leagueName());
    DraftModule::FlushRosterFile();
    ASSERT_TRUE(QFile::exists(boardFile));

    GuardSeen messages;
    messages.answer(SetupMessage::No);
    setup->tbtnFantasy_Click();
    EXPECT_FALSE(setup->Save());
    ASSERT_EQ(messages.prompts(), QStringList{"Applying these changes will cause your roster to be reset\r\nAre you sure?"});
    EXPECT_EQ(messages.busy, std::vector<bool>{true});
    EXPECT_FALSE(ProcessingModule::gBusy);
    EXPECT_EQ(text(QStringLiteral("select fantasySystem from BBLeagueParameters")), QStringLiteral("roto"));

    RosterBoard::Unload();
    ASSERT_TRUE(QFile::remove(boardFile));
    messages.shown.clear();
    EXPECT_TRUE(setup->Save());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(text(QStringLiteral("select fantasySystem from BBLeagueParameters")), QStringLiteral("fantasy"));
}

}  // namespace

namespace {

// The administrator's template: refused outside the default league and while the pages hold
// changes; made after a Yes and a name, which deletes the other leagues; made again under the same
// name, it replaces its tables and adds no rows.
TEST_F(BBSetupTest, CreatingALeagueTemplate)
{
    QString asked;
    SetupServices services;
    services.inputBox = [&asked](const QString& prompt, const QString& title) {
        asked = title + ": " + prompt;
        return QStringLiteral("My \"Own\"");
    };
    BBSetupPresenter admin(services);
    admin.Load();
    QFile other(QDir(gLeaguesFolder).filePath(QStringLiteral("Other-f.mdb")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    admin.txtMinBidValue_Change(QStringLiteral("3"));
    admin.cmdCreateTemplate_Click();
    EXPECT_EQ(league.messages.prompts().last(), QStringLiteral("First save changes before creating template"));
    ASSERT_TRUE(admin.Save());

    AppDefaults().setLeagueName(QStringLiteral("Other"));
    admin.cmdCreateTemplate_Click();
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("You can only create templates in the Quorvantel database")));
    AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));

    league.messages.answer(SetupMessage::No);
    admin.cmdCreateTemplate_Click();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(QFile::exists(other.fileName()));

    for (int run = 0; run < 2; ++run) {
        league.messages.answer(SetupMessage::Yes);
        admin.cmdCreateTemplate_Click();
        EXPECT_EQ(asked, QStringLiteral("Admin Function: Please enter a name for the template as it will appear in the "
                                        "New League screen drop down"));
        EXPECT_FALSE(QFile::exists(other.fileName()));
        EXPECT_EQ(league.count(QStringLiteral("select count(*) from LeagueTemplates where sport = 'baseball' and "
                                              "templateName = 'My \"Own\"'")),
                  3);
        EXPECT_EQ(text(QStringLiteral("select minBidValue from \"TemplateMy \"\"Own\"\"BBLeagueParameters\"")),
                  QStringLiteral("3"));
        EXPECT_EQ(league.count(QStringLiteral("select count(*) from \"TemplateMy \"\"Own\"\"BBScoringParameters\"")),
                  league.count(QStringLiteral("select count(*) from BBScoringParameters")));
    }
    // The new columns are no templates.
    EXPECT_EQ(LeagueTemplates::TemplateNames(gLeagueDb), QStringList({"Yahoo 5x5", "Points Generic"}));
}

}  // namespace

namespace {

// The pages show what the league stores: after the load, and after a reload onto a league of the
// other scoring system, a save of another change writes every team's budget and both display
// choices back as they were.
TEST_F(BBSetupTest, ASaveAfterTheLoadKeepsTheStoredBudgetsAndDisplayChoices)
{
    struct Case {
        const char* how;
        bool reload;
        const char* system;
        const char* draftType;
        const char* cheatsheet;
        const char* rank;
    };
    for (const Case& c : {Case{"load", false, "roto", "Auction", "Adjusted Inflation Value", "Roto Scoring Value"},
                          Case{"load", false, "fantasy", "Auction", "Fantasy Points", "Adjusted Inflation Value"},
                          Case{"load", false, "fantasy", "Serpentine", "Adjusted Inflation Value", "Fantasy Points"},
                          Case{"reload", true, "fantasy", "Auction", "Adjusted Inflation Value", "Fantasy Points"},
                          Case{"reload", true, "roto", "Auction", "Fantasy Points", "Adjusted Inflation Value"}}) {
        SCOPED_TRACE(std::string(c.how) + " " + c.system + " " + c.draftType);
        const QString other = QLatin1String(c.system) == QLatin1String("roto") ? QStringLiteral("fantasy") : QStringLiteral("roto");
        if (c.reload) {
            // The window shows a league of the other system first.
            league.db().Execute(QStringLiteral("update BBLeagueParameters set fantasySystem = ?"), {other});
            League().reload();
            ScoringList().reload();
            setup->ReloadFromObjects();
        }
        league.db().Execute(QStringLiteral("update Teams set budget = 250 where teamNumber = 3"));
        league.db().Execute(QStringLiteral("update BBLeagueParameters set fantasySystem = ?, draftType = ?, "
                                           "cheatsheetDisplayOption = ?, rankDisplayOption = ?"),
                            {QString::fromLatin1(c.system), QString::fromLatin1(c.draftType), QString::fromLatin1(c.cheatsheet),
                             QString::fromLatin1(c.rank)});
        League().reload();
        ScoringList().reload();
        if (c.reload) {
            AppEventClass record;
            setup->LeagueChangedEvent(record);
        } else {
            reopen();
        }
        EXPECT_FALSE(setup->Dirty());
        EXPECT_EQ(setup->cheatsheetDisplayOption.caption, QLatin1String(c.cheatsheet));
        EXPECT_EQ(setup->rankDisplayOption.caption, QLatin1String(c.rank));
        setup->txtMinBidValue_Change(QStringLiteral("2"));
        ASSERT_TRUE(setup->Save());
        EXPECT_EQ(text(QStringLiteral("select cheatsheetDisplayOption || '|' || rankDisplayOption from BBLeagueParameters")),
                  QLatin1String(c.cheatsheet) + QLatin1Char('|') + QLatin1String(c.rank));
        if (QLatin1String(c.draftType) == QLatin1String("Auction")) {
            EXPECT_EQ(text(QStringLiteral("select budget from Teams where teamNumber = 3")), QStringLiteral("250"));
        }
        EXPECT_EQ(text(QStringLiteral("select count(*) from Teams where teamNumber <> 3 and budget <> 260")), QStringLiteral("0"));
    }
}

// Choosing the other system keeps the team budgets and a display choice it still offers.
TEST_F(BBSetupTest, TheUsersSwitchOfTheSystemKeepsWhatItStillOffers)
{
    league.db().Execute(QStringLiteral("update Teams set budget = 250 where teamNumber = 3"));
    league.db().Execute(QStringLiteral("update BBLeagueParameters set cheatsheetDisplayOption = 'Adjusted Inflation Value'"));
    League().reload();
    reopen();
    setup->tbtnFantasy_Click();
    EXPECT_EQ(setup->cheatsheetDisplayOption.caption, QStringLiteral("Adjusted Inflation Value"));
    EXPECT_EQ(setup->teamSelector().fgFantasyTeams().TextMatrix(3, TeamSelectorPresenter::colBudget), QStringLiteral("250"));
}

// A Start typed above its Max and saved without leaving the box: the Max takes the Start's count,
// as leaving the box gives it.
TEST_F(BBSetupTest, AStartTypedAboveItsMaxAndSavedUnleftRaisesTheMax)
{
    set("C", "2", "2");
    ASSERT_FALSE(setup->txtPositionCap_Validate(slot("C")));
    ASSERT_TRUE(setup->Save());
    set("C", "3", nullptr);
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(setup->QueryUnload());
    EXPECT_EQ(text(QStringLiteral("select maxAllowed || '|' || maxAllowedCap from BBPositionParameters where positionName = 'C'")),
              QStringLiteral("3.0|3.0"));
}

// Scores typed into the points grid stay through what refills it: a draft style chosen, the
// other system and back.
TEST_F(BBSetupTest, TypedScoresSurviveTheRefillsOfThePointsGrid)
{
    league.db().Execute(QStringLiteral("update BBLeagueParameters set fantasySystem = 'fantasy'"));
    League().reload();
    ScoringList().reload();
    AppEventClass record;
    setup->LeagueChangedEvent(record);
    const auto [row, col] = scoreCell("HR");
    ASSERT_GE(row, 1);
    ASSERT_TRUE(setup->fg().EditCell(row, col));
    setup->fg().SetEditText(QStringLiteral("6"));
    ASSERT_TRUE(setup->fg().CommitEdit());
    setup->ChooseDraftType(QStringLiteral("Straight"));
    EXPECT_EQ(scoreOf("HR"), QStringLiteral("6"));
    setup->tbtnRoto_Click();
    setup->tbtnFantasy_Click();
    EXPECT_EQ(scoreOf("HR"), QStringLiteral("6"));
    ASSERT_TRUE(setup->Save());
    EXPECT_EQ(text(QStringLiteral("select score from BBScoringParameters where fantasySystem = 'fantasy' and parameterName = 'HR'")),
              QStringLiteral("6"));
    // A reload drops what was typed.
    ASSERT_TRUE(setup->fg().EditCell(scoreCell("HR").first, scoreCell("HR").second));
    setup->fg().SetEditText(QStringLiteral("9"));
    ASSERT_TRUE(setup->fg().CommitEdit());
    setup->ReloadFromObjects();
    EXPECT_EQ(scoreOf("HR"), QStringLiteral("6"));
}

}  // namespace

namespace {

// What compares equal with the league is no change: a text refused and put back, a value typed
// back, the system switched away and back. No reset is asked for it, and refused texts alone ask
// for no save at the close.
TEST_F(BBSetupTest, AChangeUndoneOrRefusedAsksNoResetAndRefusalsNoSave)
{
    const QString minBid = setup->txtMinBidValue.text;
    const struct {
        const char* what;
        std::function<void()> run;
        bool dirty;
    } steps[] = {
        {"# Teams 0", [&] { setup->txtTeamCount_Change(QStringLiteral("0")); setup->txtTeamCount_LostFocus(); }, false},
        {"C Start -5", [&] { set("C", "-5", nullptr); setup->txtPosition_Validate(slot("C")); }, false},
        {"Min Bid typed back", [&] { setup->txtMinBidValue_Change(QStringLiteral("7")); setup->txtMinBidValue_Change(minBid); }, false},
        // Back at the league's system, the display choices are the league's again.
        {"the system there and back", [&] { setup->tbtnFantasy_Click(); setup->tbtnRoto_Click(); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        setup->ReloadFromObjects();
        league.messages.shown.clear();
        step.run();
        EXPECT_EQ(setup->Dirty(), step.dirty);
        EXPECT_FALSE(setup->DirtyRequiresReset());
        if (!step.dirty) {
            league.messages.shown.clear();
            EXPECT_TRUE(setup->QueryUnload());
            EXPECT_TRUE(league.messages.shown.empty());
        }
    }
    // A Start that does change the roster still resets it.
    setup->ReloadFromObjects();
    set("C", "3", nullptr);
    EXPECT_TRUE(setup->DirtyRequiresReset());
    setup->tbtnFantasy_Click();
    set("C", "2", nullptr);
    EXPECT_TRUE(setup->DirtyRequiresReset());
}

}  // namespace
