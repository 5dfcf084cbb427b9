#pragma once

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "players/ScoringParameter.h"
#include "players/advScoringParameterList.h"
#include "setup/BBSetupPresenter.h"
#include "setup/SetupMessage.h"
#include "setup/SetupPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Lets GoogleTest print texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Every row of the tables a setup save writes, each as its table's name and its cells, sorted;
// the ids of the ranged rules are left out, since every save numbers them afresh. The cost popup
// setting comes last.
inline QStringList storedLeague()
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
inline std::string differences(const QStringList& before, const QStringList& after)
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
public:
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
        if (!Edition::IsBaseball())
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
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
    // A text typed key by key, each keystroke's text given to the box.
    static void typeKeys(const std::function<void(const QString&)>& keystroke, const QString& text)
    {
        for (qsizetype keys = 1; keys <= text.size(); ++keys)
            keystroke(text.left(keys));
    }
    // Dollars Allowed typed key by key and left: true when refused.
    bool typeDollarsAllowed(const QString& text)
    {
        typeKeys([&](const QString& keys) { setup->txtDollarsAllowed_Change(keys); }, text);
        return setup->txtDollarsAllowed_Validate();
    }
    // A visit whose gestures Finish saves, Yes to the reset question, and a new window after it.
    void savedVisit(const std::function<void()>& gestures)
    {
        gestures();
        league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(setup->cmdOk_Click());
        openSetup();
        league.messages.shown.clear();
    }
    QString stored(const QString& sql)
    {
        db::Recordset rs = gLeagueDb->OpenRecordset(sql);
        return rs.Eof() ? QStringLiteral("<none>") : rt::CStr(rs[0]);
    }
    // The team of a pick and its keeper with his price, as the league stores them.
    QString storedPick(int pick)
    {
        return stored(QStringLiteral("select t.teamNumber || '|' || d.keeperId || '|' || printf('%g', d.keeperCost) from DraftOrder d "
                                     "join Teams t on t.teamId = d.fantasyTeamId where d.draftOrder = ") +
                      QString::number(pick));
    }
    // A name typed into the team grid.
    void nameTeam(int teamRow, const QString& name)
    {
        grid::GridModel& teams = setup->teamSelector().fgFantasyTeams();
        ASSERT_TRUE(teams.EditCell(teamRow, TeamSelectorPresenter::colName));
        teams.SetEditText(name);
        ASSERT_TRUE(teams.CommitEdit());
    }
    // A budget typed into the team grid.
    void typeBudget(int teamRow, const QString& text)
    {
        grid::GridModel& teams = setup->teamSelector().fgFantasyTeams();
        ASSERT_TRUE(teams.EditCell(teamRow, TeamSelectorPresenter::colBudget));
        teams.SetEditText(text);
        ASSERT_TRUE(teams.CommitEdit());
    }
    // The cost popup box of the program settings page clicked.
    void clickPopup(bool ticked) { setup->ProgramOptionClicked(ProgramSettingsPage::PopupCost, ticked ? 1 : 0); }
    QString popupStored() const
    {
        return Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("PopupCost"));
    }
    bool keepersNamed() const
    {
        return league.messages.prompts().filter(QStringLiteral("KEEPERS WILL BE LOST")).size() > 0;
    }
    // The league a visit's gestures leave, saved with Yes to the reset question when it comes.
    QStringList storedAfter(const std::function<void()>& gestures)
    {
        startCase();
        gestures();
        league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(setup->cmdOk_Click());
        return storedLeague();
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
            {"the keeper cleared and chosen again", [&] {
                 chooseKeeper(5, 0);
                 chooseKeeper(5, keeper);
             }},
            {"# Teams 12, 10 and 12 again", [&] {
                 typeTeamCount(QStringLiteral("10"));
                 typeTeamCount(QStringLiteral("12"));
             }},
            {"Remove Team twice, Add Team twice", [&] {
                 setup->teamSelector().cmdRemoveTeam_Click();
                 setup->teamSelector().cmdRemoveTeam_Click();
                 setup->teamSelector().cmdAddTeam_Click();
                 setup->teamSelector().cmdAddTeam_Click();
             }},
            {"a budget typed and typed back", [&] {
                 const QString budget = setup->teamSelector().fgFantasyTeams().TextMatrix(1, TeamSelectorPresenter::colBudget);
                 typeBudget(1, QStringLiteral("150"));
                 typeBudget(1, budget);
             }},
            {"the cost popup ticked and cleared", [&] {
                 clickPopup(true);
                 clickPopup(false);
             }},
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

public:
    // A group's Max $ typed key by key and left: true when refused.
    bool typeMaxDollars(int group, const QString& text)
    {
        typeKeys([&](const QString& keys) { setup->dollarField_Change(group, keys); }, text);
        return setup->dollarField_Validate(group);
    }
    QString scoreBox(const char* field) const
    {
        return setup->txtParameter[size_t(setup->FindParameterBox(QLatin1String(field)))].text;
    }
    // The split of the seven groups, as shown or as stored, and the QB Max $ as stored.
    QStringList splitShown() const
    {
        QStringList split;
        for (const char* field : splitFields)
            split << rt::NumberText(scoreBox((std::string("|") + field).c_str()).toDouble());
        return split;
    }
    QStringList splitStored()
    {
        QStringList split;
        for (const char* field : splitFields)
            split << rt::NumberText(storedScore(field).toDouble());
        return split;
    }
    QString storedScore(const char* field)
    {
        return stored(QStringLiteral("select score from FBScoringParameters where screenFieldName = '") + QLatin1String(field) +
                      QLatin1Char('\''));
    }
    static constexpr const char* splitFields[] = {"qbAlloc", "rbAlloc", "wrAlloc", "teAlloc", "kAlloc", "dAlloc", "idpAlloc"};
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
    // The points grid cell of a roto category, the batters' first.
    std::pair<int, int> scoreCell(const char* name)
    {
        grid::GridModel& fg = setup->fg();
        for (int col : {1, 3})
            for (int row = 1; row < fg.Rows(); ++row)
                if (const auto parameter = fg.CellData(row, col).objectAs<ScoringParameter>())
                    if (parameter->parameterName() == QLatin1String(name))
                        return {row, col};
        ADD_FAILURE() << name << " is in no cell";
        return {0, 0};
    }
    void toggleScore(const char* name)
    {
        const auto [row, col] = scoreCell(name);
        ASSERT_TRUE(setup->fg().ToggleCheck(row, col));
    }
    void typeScore(const char* name, const QString& text)
    {
        const auto [row, col] = scoreCell(name);
        grid::GridModel& fg = setup->fg();
        ASSERT_TRUE(fg.EditCell(row, col));
        fg.SetEditText(text);
        ASSERT_TRUE(fg.CommitEdit());
    }
public:
    // A batting goal typed key by key on the goals page.
    void typeGoal(const char* name, const QString& text)
    {
        setup->RunLink(QStringLiteral("mnuGoals"));
        grid::GridModel& fg = setup->goalsCtl1().fg();
        int row = 1;
        while (row < fg.Rows() && fg.TextMatrix(row, GoalsPresenter::colParameter) != QLatin1String(name))
            ++row;
        ASSERT_LT(row, fg.Rows()) << name << " has no goal";
        ASSERT_TRUE(fg.EditCell(row, GoalsPresenter::colGoal));
        for (qsizetype keys = 1; keys <= text.size(); ++keys)
            fg.SetEditText(text.left(keys));
        ASSERT_TRUE(fg.CommitEdit());
    }
};
