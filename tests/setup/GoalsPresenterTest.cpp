#include "setup/GoalsPresenter.h"

#include "league/EditionFixture.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "players/ScoringParamterList.h"
#include "support/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Category {
    int16_t id;
    const char* name;
    const char* type;
    const char* system;
    double score;
    double goal;
    const char* format;
    const char* formula;
};

// Batting and pitching categories of both systems: some do not count, one rate shows its goal as a
// share, two rates share a format though only one can pass 1, one has no format, one count shows a
// decimal.
const Category categories[] = {
    {1, "HR", "0", "roto", 1, 250, "#", "SUM(HR)"},       {2, "AVG", "0", "roto", 1, 0.275, "#.000", "AVG(AVG)"},
    {10, "OPS", "0", "roto", 1, 0.78, "#.000", "AVG(OPS)"},
    {3, "AB", "0", "roto", 0, 0, "#", "SUM(AB)"},         {4, "SB", "0", "fantasy", 2, 140, "#", "SUM(SB)"},
    {5, "W", "1", "roto", 1, 90, "#,##0", "SUM(W)"},      {6, "WHIP", "1", "roto", 1, 1.2, "", "AVG(WHIP)"},
    {7, "SV%", "1", "roto", 1, 0.8, "0%", "AVG(SV%)"},    {8, "K", "1", "fantasy", 1, 1300, "#", "SUM(K)"},
    {9, "IP", "1", "roto", 1, 1200, "#.0", "SUM(IP)"},
};

class GoalsPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = db::Database::Create(dir.filePath(QStringLiteral("goals.db")));
        database->Execute(QStringLiteral("create table BBScoringParameters (parameterName text, positionCategoryId "
                                         "integer, fantasySystem text, goal real)"));
        for (const Category& c : categories) {
            database->Execute(QStringLiteral("insert into BBScoringParameters values (?, ?, ?, ?)"),
                              {QString::fromLatin1(c.name), int32_t(QByteArray(c.type).toInt()),
                               QString::fromLatin1(c.system), c.goal});
            auto parameter = std::make_shared<ScoringParameter>();
            parameter->setScoringParameterId(c.id);
            parameter->setParameterName(QString::fromLatin1(c.name));
            parameter->setPositionCategoryId(QString::fromLatin1(c.type));
            parameter->setFantasySystem(QString::fromLatin1(c.system));
            parameter->setScore(c.score);
            parameter->setGoal(c.goal);
            parameter->setGoalFormat(QString::fromLatin1(c.format));
            parameter->setFormula(QString::fromLatin1(c.formula));
            list.Add(parameter);
        }
    }

    QStringList rows() const
    {
        QStringList shown;
        for (int row = 1; row < goals.fg().Rows(); ++row)
            shown << goals.fg().TextMatrix(row, 0) + '=' + goals.fg().TextMatrix(row, 1);
        return shown;
    }
    bool edit(int row, int col, const QString& text)
    {
        if (!goals.fg().EditCell(row, col))
            return false;
        goals.fg().SetEditText(text);
        return goals.fg().CommitEdit();
    }
    double stored(const char* name, const char* system)
    {
        db::Recordset rs = database->OpenRecordset(
            QStringLiteral("select goal from BBScoringParameters where parameterName = ? and fantasySystem = ?"),
            {QString::fromLatin1(name), QString::fromLatin1(system)});
        return rt::CDbl(rs[0]);
    }

    EditionScope baseball{"BB"};
    QTemporaryDir dir;
    db::DatabaseRef database;
    ScoringParamterList list{[] { return QStringLiteral("roto"); }};
    GoalsPresenter goals;
};

TEST_F(GoalsPresenterTest, RowsAreTheCountedCategoriesOfTheTypeAndSystemWithFormattedGoals)
{
    const struct {
        int16_t type;
        const char* system;
        QStringList expected;
    } cases[] = {
        {0, "roto", {"HR=250", "AVG=.275", "OPS=.780"}},
        {1, "roto", {"W=90", "WHIP=1.2", "SV%=80%", "IP=1200.0"}},
        {0, "fantasy", {"SB=140"}},
        // The system is compared exactly.
        {0, "Roto", {}},
        {2, "roto", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + std::to_string(c.type));
        goals.InitGoals(c.type, QLatin1String(c.system), list);
        EXPECT_EQ(rows(), c.expected);
        EXPECT_EQ(goals.fg().TextMatrix(0, 0), QStringLiteral("Parameter"));
        EXPECT_EQ(goals.fg().TextMatrix(0, 1), QStringLiteral("Goal"));
    }
    // The title row's colours win over the category column's.
    goals.InitGoals(0, QStringLiteral("roto"), list);
    EXPECT_EQ(goals.fg().Style(0, 0).back, grid::Rgb(0, 128, 128));
    EXPECT_EQ(goals.fg().Style(0, 0).fore, grid::Rgb(255, 255, 153));
    EXPECT_EQ(goals.fg().Style(1, 0).back, grid::Rgb(255, 153, 0));
    EXPECT_TRUE(goals.fg().Style(1, 0).bold);
    EXPECT_FALSE(goals.fg().Style(1, 1).back.has_value());
}

// A goal is a number its category can reach: any sensible total for a count, however it is shown,
// and a rate's own range. Anything else is refused once, naming the goal, the range and the goal
// that stays. Every completed edit counts as a change.
TEST_F(GoalsPresenterTest, OnlyGoalsTheCategoryCanReachAreTakenAndEveryCompletedEditCounts)
{
    ScriptedMessageService messages;
    goals.InitGoals(0, QStringLiteral("roto"), list);
    EXPECT_FALSE(edit(1, 0, QStringLiteral("XX")));
    EXPECT_FALSE(goals.Dirty());
    const struct {
        int16_t type;
        int row;
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {0, 1, "300", "300", nullptr},
        {0, 1, "abc", "300", "\"HR Goal\" takes a number from 0 to 1000000; it stays 300."},
        {0, 1, "", "300", "\"HR Goal\" takes a number from 0 to 1000000; it stays 300."},
        {0, 1, "-5", "300", "\"HR Goal\" takes a number from 0 to 1000000; it stays 300."},
        {0, 1, "99999999999", "300", "\"HR Goal\" takes a number from 0 to 1000000; it stays 300."},
        {0, 1, "1,000", "1000", nullptr},
        {0, 1, "0", "", nullptr},
        {0, 1, "-5", "", "\"HR Goal\" takes a number from 0 to 1000000; it stays empty."},
        // A batting average is a share of the at bats, whatever its format.
        {0, 2, "5", ".275", "\"AVG Goal\" takes a number from 0 to 1; it stays .275."},
        {0, 2, ".3", ".300", nullptr},
        {0, 2, "1", "1.000", nullptr},
        {0, 2, "1.001", "1.000", "\"AVG Goal\" takes a number from 0 to 1; it stays 1.000."},
        {0, 3, "3.55", "3.550", nullptr},
        {0, 3, "101", "3.550", "\"OPS Goal\" takes a number from 0 to 100; it stays 3.550."},
        // Innings count, though shown with a decimal.
        {1, 4, "1400", "1400.0", nullptr},
        {1, 4, "1000001", "1400.0", "\"IP Goal\" takes a number from 0 to 1000000; it stays 1400.0."},
        {1, 2, "1.15", "1.15", nullptr},
        {1, 2, "101", "1.15", "\"WHIP Goal\" takes a number from 0 to 100; it stays 1.15."},
        {1, 3, ".85", "85%", nullptr},
        {1, 3, "2", "85%", "\"SV% Goal\" takes a number from 0 to 1; it stays 85%."},
    };
    int16_t shownType = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.type != shownType)
            goals.InitGoals(shownType = c.type, QStringLiteral("roto"), list);
        goals.ResetDirty();
        messages.shown.clear();
        EXPECT_TRUE(edit(c.row, 1, QLatin1String(c.typed)));
        EXPECT_EQ(goals.fg().TextMatrix(c.row, 1), QLatin1String(c.shown));
        EXPECT_EQ(messages.prompts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_TRUE(goals.Dirty());
        EXPECT_FALSE(goals.DirtyRequiresReset());
    }
    // A page shown again keeps the goals typed and the control changed; a load brings the list's
    // goals back.
    goals.InitGoals(0, QStringLiteral("roto"), list);
    EXPECT_TRUE(goals.Dirty());
    EXPECT_EQ(rows(), QStringList({"HR=", "AVG=1.000", "OPS=3.550"}));
    goals.LoadGoals(0, QStringLiteral("roto"), list);
    EXPECT_EQ(rows(), QStringList({"HR=250", "AVG=.275", "OPS=.780"}));
}

TEST_F(GoalsPresenterTest, UpdateWritesEveryRowToTheSystemTheGridWasBuiltFor)
{
    goals.InitGoals(1, QStringLiteral("roto"), list);
    edit(1, 1, QStringLiteral("1,100"));
    goals.UpdateGoals(*database);
    EXPECT_FALSE(goals.Dirty());
    EXPECT_EQ(stored("W", "roto"), 1100);
    EXPECT_EQ(stored("WHIP", "roto"), 1.2);
    // A goal shown as a share is no number to read back: the loaded goal stays.
    EXPECT_EQ(stored("SV%", "roto"), 0.8);
    EXPECT_EQ(stored("K", "fantasy"), 1300);

    // A grid without rows writes nothing and still clears the flags.
    goals.InitGoals(1, QStringLiteral("none"), list);
    goals.MarkChanged();
    goals.UpdateGoals(*database);
    EXPECT_FALSE(goals.Dirty());

    // A failing statement reaches the caller with the flags kept.
    goals.InitGoals(0, QStringLiteral("roto"), list);
    edit(1, 1, QStringLiteral("260"));
    database->Execute(QStringLiteral("create trigger refuse before update on BBScoringParameters begin select "
                                     "raise(abort, 'refused'); end"));
    EXPECT_THROW(goals.UpdateGoals(*database), std::exception);
    EXPECT_TRUE(goals.Dirty());
    EXPECT_EQ(stored("HR", "roto"), 250);
}

}  // namespace
