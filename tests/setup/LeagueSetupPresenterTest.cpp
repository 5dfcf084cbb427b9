#include "setup/LeagueSetupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "setup/BBSetupPresenter.h"
#include "setup/SetupMessage.h"
#include "setup/SetupPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Every row of the tables a setup save writes, each as its table's name and its cells, sorted;
// the ids of the ranged rules are left out, since every save numbers them afresh. The cost popup
// setting comes last.
QStringList storedLeague()
{
    const QString sport = Edition::SportCode();
    QStringList tables = {sport + QStringLiteral("LeagueParameters"), sport + QStringLiteral("PositionParameters"),
                          sport + QStringLiteral("ScoringParameters"), sport + QStringLiteral("Rosters"),
                          QStringLiteral("Teams"), QStringLiteral("DraftOrder"), QStringLiteral("Formatting")};
    tables << (Edition::IsBaseball() ? QStringLiteral("ExcludeTeams") : QStringLiteral("FBAdvScoringParameters"));
    QStringList rows;
    for (const QString& table : tables) {
        const int first = table == QLatin1String("FBAdvScoringParameters") ? 1 : 0;
        for (db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select * from ") + table); !rs.Eof(); rs.MoveNext()) {
            QStringList cells{table};
            for (int col = first; col < rs.FieldCount(); ++col)
                cells << (rs[col].isNull() ? QStringLiteral("<null>") : rt::CStr(rs[col]));
            rows << cells.join(QLatin1Char('|'));
        }
    }
    rows.sort();
    rows << QStringLiteral("PopupCost=") +
                Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("PopupCost"));
    return rows;
}

// The rows one list holds and the other does not, a line each, marked "-" (before only) and "+"
// (after only).
std::string differences(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (const QString& row : before)
        if (!after.contains(row))
            changed << QStringLiteral("- ") + row;
    for (const QString& row : after)
        if (!before.contains(row))
            changed << QStringLiteral("+ ") + row;
    return changed.join(QLatin1Char('\n')).toStdString();
}

// A demo league with values the user typed everywhere a setup cascade could reach: team budgets
// unlike Dollars Allowed but one, a traded pick, a keeper with his price, a drafted player on the
// board with its file, display choices and the cost popup switched off. Each case starts from
// the league as a plain save left it.
template <class Presenter>
class SetupGestureTest : public ::testing::Test {
protected:
    explicit SetupGestureTest(const char* sport) : league(sport) {}

    // The edition's own values, before the shared ones.
    virtual void seedEdition() = 0;

    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "shipped demo league missing";
        seedEdition();
        db::Database& db = league.db();
        db.Execute(QStringLiteral("update Teams set budget = ? + 3 * teamNumber where teamNumber <> 4"), {dollarsAllowed() - 10});
        db.Execute(QStringLiteral("update Teams set budget = ? where teamNumber = 4"), {dollarsAllowed()});
        db.Execute(QStringLiteral("update DraftOrder set fantasyTeamId = (select teamId from Teams where teamNumber = 9) "
                                  "where draftOrder = 2"));
        keeper = PlayerModule::PlayerTable(0).GetPlayerId(1);
        db.Execute(QStringLiteral("update DraftOrder set keeperId = ?, keeperCost = 17 where draftOrder = 5"), {keeper});
        League().reload();
        ScoringList().reload();
        draftOnePlayer();
        popupOff();
        openSetup();
        // The plain save: the pages written back as they were loaded, the draft kept.
        const QString rosters = QStringLiteral("select count(*) from ") + Edition::SportCode() + QStringLiteral("Rosters");
        const int32_t picks = league.count(rosters);
        ASSERT_GT(picks, 0);
        setup->SetDirty(true);
        ASSERT_TRUE(setup->Save());
        ASSERT_EQ(league.count(rosters), picks);
        league.keepFiles();
        baseline = storedLeague();
    }

    double dollarsAllowed() const { return Edition::IsBaseball() ? 280 : 200; }
    void popupOff()
    {
        Settings().SaveSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("PopupCost"),
                               QStringLiteral("0"));
    }
    // A player of the first list on the first team, saved to the board file.
    void draftOnePlayer()
    {
        RosterBoardWindow& board = RosterBoard::CreateHidden();
        const int team = 1;
        QString slot = board.fg().TextMatrix(DraftModule::kFirstSlotRow, 0);
        const int16_t type = Converters::PlayerTypeFromPosition(slot);
        ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, DraftModule::kFirstSlotRow, team, slot,
                                             PlayerModule::PlayerTable(type).GetPlayerId(0), -1, 5, false, QString()));
        DraftModule::FlushRosterFile();
    }
    void openSetup()
    {
        SetupServices services;
        services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
        services.loadPlayers = [] {};
        services.recalculate = [] {};
        setup = std::make_unique<Presenter>(services);
        setup->Load();
        setup->Activate();
    }
    // The league as the plain save left it, and a new window on it.
    void startCase()
    {
        league.restoreFiles();
        ScoringList().reload();
        popupOff();
        openSetup();
        league.messages.shown.clear();
    }
    bool resetAsked() const
    {
        return league.messages.prompts().filter(QStringLiteral("Applying these changes")).size() > 0;
    }

    // The Team cell of a pick set to the team of a number, as the user picks it from the list.
    void tradePick(int pick, int teamNumber)
    {
        grid::GridModel& order = setup->draftOrder().fgDraftOrder();
        ASSERT_TRUE(order.EditCell(pick, DraftOrderPresenter::colTeam));
        order.SetComboIndex(teamNumber);  // the blank entry first, then the teams in their order
        ASSERT_TRUE(order.CommitEdit());
    }
    void chooseKeeper(int pick, int32_t player)
    {
        DraftOrderPresenter& order = setup->draftOrder();
        const std::vector<int32_t>& ids = order.KeeperIds();
        const auto found = std::find(ids.begin(), ids.end(), player);
        ASSERT_NE(found, ids.end());
        ASSERT_TRUE(order.fgDraftOrder().EditCell(pick, DraftOrderPresenter::colKeeper));
        order.fgDraftOrder().SetComboIndex(int(found - ids.begin()));
        ASSERT_TRUE(order.fgDraftOrder().CommitEdit());
    }
    int slot(const char* position) const
    {
        for (int i = 0; i < setup->PositionCount(); ++i)
            if (setup->positions[size_t(i)].start.tag == QLatin1String(position))
                return i;
        return -1;
    }
    // A Start typed and left.
    void typeStart(const char* position, const QString& text)
    {
        setup->txtPosition_Change(slot(position), text);
        setup->txtPosition_Validate(slot(position));
    }
    void typeTeamCount(const QString& text)
    {
        setup->txtTeamCount_Change(text);
        setup->txtTeamCount_LostFocus();
    }
    QString stored(const QString& sql)
    {
        db::Recordset rs = gLeagueDb->OpenRecordset(sql);
        return rs.Eof() ? QStringLiteral("<none>") : rt::CStr(rs[0]);
    }

    struct Gesture {
        const char* what;
        std::function<void()> run;
    };
    // The gestures of both editions, and those given, end where they started or choose what is in
    // force: after Finish, which writes every page as some other change would have it, the league
    // holds what it held, the draft stands, and no reset was asked.
    void expectNothingStored(const std::vector<Gesture>& editionGestures)
    {
        const QString allowed = QString::number(dollarsAllowed());
        std::vector<Gesture> gestures = {
            {"Dollars Allowed retyped", [&] { setup->txtDollarsAllowed_Change(allowed); }},
            {"Dollars Allowed changed and back", [&] {
                 setup->txtDollarsAllowed_Change(allowed.left(2));
                 setup->txtDollarsAllowed_Change(allowed);
             }},
            {"# Teams 12, 13 and 12 again", [&] {
                 typeTeamCount(QStringLiteral("13"));
                 typeTeamCount(QStringLiteral("12"));
             }},
            {"Add Team, Remove Team", [&] {
                 setup->teamSelector().cmdAddTeam_Click();
                 setup->teamSelector().cmdRemoveTeam_Click();
             }},
            {"a pick traded and traded back", [&] {
                 tradePick(2, 5);
                 tradePick(2, 9);
             }},
            {"the keeper chosen again", [&] { chooseKeeper(5, keeper); }},
            {"Auction chosen again", [&] { setup->ChooseDraftType(QStringLiteral("Auction")); }},
            {"Straight and back", [&] {
                 setup->ChooseDraftType(QStringLiteral("Straight"));
                 setup->ChooseDraftType(QStringLiteral("Auction"));
             }},
            {"Serpentine and back", [&] {
                 setup->ChooseDraftType(QStringLiteral("Serpentine"));
                 setup->ChooseDraftType(QStringLiteral("Auction"));
             }},
        };
        gestures.insert(gestures.end(), editionGestures.begin(), editionGestures.end());
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(gesture.what);
            startCase();
            gesture.run();
            setup->SetDirty(true);
            EXPECT_TRUE(setup->cmdOk_Click());
            EXPECT_FALSE(resetAsked());
            EXPECT_EQ(differences(baseline, storedLeague()), "");
        }
    }

    struct Change {
        const char* what;
        std::function<void()> run;
        // What the league holds afterwards: a query and its answer.
        std::vector<std::pair<const char*, const char*>> stored;
    };
    // Real changes, saved with Yes to the reset question when it comes.
    void expectStored(const std::vector<Change>& changes)
    {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            startCase();
            change.run();
            league.messages.answer(SetupMessage::Yes);
            EXPECT_TRUE(setup->cmdOk_Click());
            for (const auto& [sql, answer] : change.stored)
                EXPECT_EQ(this->stored(QLatin1String(sql)), QLatin1String(answer)) << sql;
        }
    }

    DemoDraftLeague league;
    std::unique_ptr<Presenter> setup;
    QStringList baseline;
    int32_t keeper = 0;
};

class FBSetupGestureTest : public SetupGestureTest<SetupPresenter> {
protected:
    FBSetupGestureTest() : SetupGestureTest("FB") {}
    void seedEdition() override
    {
        db::Database& db = league.db();
        db.Execute(QStringLiteral(
            "update FBLeagueParameters set dollarsAllowed = 200, cheatsheetDisplayOption = 'Adjusted Inflation Value', "
            "rankDisplayOption = 'Fantasy Points', manualBudgetAllocation = -1, manualDollarAllocation = -1, "
            "flexDefinition = 'RB / WR', flexDefinition2 = 'WR / TE', flexDefinition3 = 'RB / WR / TE / QB'"));
        const std::pair<const char*, double> scores[] = {
            {"qbAlloc", 20},  {"rbAlloc", 33},  {"wrAlloc", 30},  {"teAlloc", 12},  {"kAlloc", 2},   {"dAlloc", 3},
            {"idpAlloc", 0},  {"qbRatio", 0.26}, {"rbRatio", 0.33}, {"wrRatio", 0.31}, {"teRatio", 0.14}, {"kRatio", 0.04},
            {"dRatio", 0.06}, {"idpRatio", 0.05}, {"pointsPerRushingTDforQB", 4}, {"pointsPerRushingTDforWR", 5},
            {"pointsPerRushingTDforTE", 5.5}, {"pointsPerReceivingTDforRB", 5}, {"pointsPerReceivingTDforTE", 7}};
        for (const auto& [field, score] : scores)
            db.Execute(QStringLiteral("update FBScoringParameters set score = ? where screenFieldName = ?"),
                       {score, QString::fromLatin1(field)});
        db.Execute(QStringLiteral("update FBAdvScoringParameters set basePoints = 3 where position = 'Rushing_QB'"));
    }
};

class BBSetupGestureTest : public SetupGestureTest<BBSetupPresenter> {
protected:
    // The program's defaults are made once per process, in the football edition the other tests
    // of this executable expect.
    static void SetUpTestSuite() { AppDefaults(); }
    BBSetupGestureTest() : SetupGestureTest("BB") {}
    void seedEdition() override
    {
        db::Database& db = league.db();
        db.Execute(QStringLiteral(
            "update BBLeagueParameters set dollarsAllowed = 280, rotoAdvanced = 1, "
            "cheatsheetDisplayOption = 'Adjusted Inflation Value', rankDisplayOption = 'Roto Scoring Value'"));
        db.Execute(QStringLiteral("update BBScoringParameters set score = 1.5 where fantasySystem = 'roto' and "
                                  "parameterName = 'HR' and positionCategoryId = 0"));
        db.Execute(QStringLiteral("update BBScoringParameters set score = -1 where fantasySystem = 'roto' and "
                                  "parameterName = 'WHIP'"));
        db.Execute(QStringLiteral("insert into ExcludeTeams (teamName) values ('ARI')"));
    }
};

TEST_F(FBSetupGestureTest, AGestureThatEndsWhereItStartedStoresNothing)
{
    expectNothingStored({
        {"rushing copy ticked and cleared", [&] {
             setup->chkUseRushingRB_Click(1);
             setup->chkUseRushingRB_Click(0);
         }},
        {"receiving copy ticked and cleared", [&] {
             setup->chkUseReceivingWR_Click(1);
             setup->chkUseReceivingWR_Click(0);
         }},
        {"split autocalc and manual again", [&] {
             setup->frameBudgetAllocation_Check(false);
             setup->frameBudgetAllocation_Check(true);
         }},
        {"max $ autocalc and manual again", [&] {
             setup->frameDollarAllocation_Check(false);
             setup->frameDollarAllocation_Check(true);
         }},
        {"WR Start changed and back", [&] {
             const QString start = setup->positions[size_t(slot("WR"))].start.text;
             typeStart("WR", QStringLiteral("5"));
             typeStart("WR", start);
         }},
        {"DL Start changed and back", [&] {
             typeStart("DL", QStringLiteral("2"));
             typeStart("DL", QStringLiteral("0"));
         }},
        {"flex list chosen again, and changed and back", [&] {
             setup->comboFlexDefinition_Click(0, setup->flexDefinition[0]);
             setup->comboFlexDefinition_Click(1, QStringLiteral("All Positions"));
             setup->comboFlexDefinition_Click(1, QStringLiteral("WR / TE"));
         }},
    });
}

TEST_F(BBSetupGestureTest, AGestureThatEndsWhereItStartedStoresNothing)
{
    expectNothingStored({
        {"Auction Style Drafting cleared and ticked", [&] {
             setup->frameAuctionStyle_Click(false);
             setup->frameAuctionStyle_Click(true);
         }},
        {"Rotisserie chosen again", [&] { setup->tbtnRoto_Click(); }},
        {"Fantasy and back", [&] {
             setup->tbtnFantasy_Click();
             setup->tbtnRoto_Click();
         }},
        {"Advanced cleared and ticked", [&] {
             setup->chkAdvanced_Click(0);
             setup->chkAdvanced_Click(1);
         }},
        {"Advanced ticked again", [&] { setup->chkAdvanced_Click(1); }},
        {"Players to include AL and back", [&] {
             setup->cmbLeague_Change(QStringLiteral("AL"));
             setup->cmbLeague_LostFocus();
             setup->cmbLeague_Change(QStringLiteral("AL/NL"));
             setup->cmbLeague_LostFocus();
         }},
        {"C Start changed and back", [&] {
             typeStart("C", QStringLiteral("3"));
             typeStart("C", QStringLiteral("2"));
         }},
    });
}

// A real change replaces only what the new choice needs. Dollars Allowed moves the budgets it
// gave, not those typed for a team; a draft that stops being an auction has the fixed budgets;
// the reset question comes wherever the budgets the draft spends change, by a cascade too.
TEST_F(FBSetupGestureTest, ARealChangeReplacesOnlyWhatItNeeds)
{
    const char* budgets = "select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)";
    expectStored({
        {"Dollars Allowed 250", [&] { setup->txtDollarsAllowed_Change(QStringLiteral("250")); },
         {{budgets, "193.0 196.0 199.0 250.0 205.0 208.0 211.0 214.0 217.0 220.0 223.0 226.0"},
          {"select dollarsAllowed from FBLeagueParameters", "250"}}},
        {"Straight", [&] { setup->ChooseDraftType(QStringLiteral("Straight")); },
         {{"select count(*) from Teams where budget <> 260", "0"}, {"select dollarsAllowed from FBLeagueParameters", "260"},
          {"select draftType from FBLeagueParameters", "Straight"}}},
    });
    for (const char* type : {"Straight", "Serpentine"}) {
        SCOPED_TRACE(type);
        startCase();
        setup->ChooseDraftType(QLatin1String(type));
        league.messages.answer(SetupMessage::No);
        EXPECT_FALSE(setup->cmdOk_Click());
        EXPECT_TRUE(resetAsked());
    }
}

TEST_F(BBSetupGestureTest, ARealChangeReplacesOnlyWhatItNeeds)
{
    const char* budgets = "select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)";
    const char* typed = "273.0 276.0 279.0 280.0 285.0 288.0 291.0 294.0 297.0 300.0 303.0 306.0";
    const char* display = "select cheatsheetDisplayOption || '|' || rankDisplayOption from BBLeagueParameters";
    expectStored({
        {"Dollars Allowed 300", [&] { setup->txtDollarsAllowed_Change(QStringLiteral("300")); },
         {{budgets, "273.0 276.0 279.0 300.0 285.0 288.0 291.0 294.0 297.0 300.0 303.0 306.0"}}},
        // Both display choices are offered in a serpentine roto league.
        {"Serpentine", [&] { setup->ChooseDraftType(QStringLiteral("Serpentine")); },
         {{display, "Adjusted Inflation Value|Roto Scoring Value"}, {budgets, typed}}},
        // A fantasy league offers no roto value: that choice alone gives way.
        {"Fantasy", [&] { setup->tbtnFantasy_Click(); },
         {{display, "Adjusted Inflation Value|Expected Auction Value"}, {budgets, typed}}},
        {"Auction Style Drafting cleared", [&] { setup->frameAuctionStyle_Click(false); },
         {{"select count(*) from Teams where budget <> 260", "0"}, {"select draftType from BBLeagueParameters", "Serpentine"}}},
    });
    // The budgets a cascade changes go through the reset question, as budgets typed do.
    startCase();
    setup->frameAuctionStyle_Click(false);
    league.messages.answer(SetupMessage::No);
    EXPECT_FALSE(setup->cmdOk_Click());
    EXPECT_TRUE(resetAsked());
    EXPECT_EQ(differences(baseline, storedLeague()), "");
}

}  // namespace
