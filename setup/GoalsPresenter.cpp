#include "setup/GoalsPresenter.h"

#include "common/Edition.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "players/ScoringParameter.h"
#include "players/ScoringParamterList.h"
#include "setup/SetupNumbers.h"

#include <QStringList>

namespace {

constexpr grid::OleColor parameterBack = grid::Rgb(255, 153, 0);
constexpr grid::OleColor titleBack = grid::Rgb(0, 128, 128);
constexpr grid::OleColor titleFore = grid::Rgb(255, 255, 153);

bool isNumber(const QString& text)
{
    return rt::IsNumeric(rt::Variant(text));
}

// The rates of the shipped league that count a part of a whole (hits of the at bats, times on base
// of the plate appearances): none can pass 1.
bool isShare(const QString& name)
{
    static const QStringList shares = {QStringLiteral("AVG"),  QStringLiteral("OBP"),   QStringLiteral("K/PA"),
                                       QStringLiteral("BB/PA"), QStringLiteral("K/AB"), QStringLiteral("SB%"),
                                       QStringLiteral("OAVG"), QStringLiteral("OOBP")};
    return shares.contains(name);
}

// What a team total of a category can reach: a count up to a million, however it is shown (innings
// come with a decimal); a rate (its formula averages) up to 100, or up to 1 when it is a share,
// whatever its format, or shown as one. No goal is below 0.
double highestGoal(const ScoringParameter& category)
{
    if (!category.formula().startsWith(QLatin1String("AVG")))
        return 1000000;
    return isShare(category.parameterName()) || category.GoalFormat().contains(u'%') ? 1 : 100;
}

}  // namespace

GoalsPresenter::GoalsPresenter()
{
    fg_.SetFixedRows(1);
    fg_.SetFixedCols(0);
    fg_.SetCols(2);
    fg_.SetRows(1);
    fg_.AddListener(this);
}

GoalsPresenter::~GoalsPresenter()
{
    fg_.RemoveListener(this);
}

void GoalsPresenter::InitGoals(int16_t playerType, const QString& fantasySystem, const ScoringParamterList& list)
{
    fg_.SetCols(2);
    m_playerType = playerType;
    fantasySystem_ = fantasySystem;
    fg_.SetRows(1);
    goals_.assign(1, {});
    fg_.SetTextMatrix(0, colParameter, QStringLiteral("Parameter"));
    fg_.SetTextMatrix(0, colGoal, QStringLiteral("Goal"));
    fg_.SetColWidth(colParameter, 1500);
    fg_.SetColWidth(colGoal, 1500);
    fg_.Options().AllowUserResizing = 1;
    const QString type = QString::number(playerType);
    for (const auto& entry : list.list()) {
        const auto parameter = entry.item.objectAs<ScoringParameter>();
        if (!parameter || parameter->score() == 0 || parameter->positionCategoryId() != type ||
            parameter->fantasySystem() != fantasySystem)
            continue;
        const int row = fg_.Rows();
        fg_.SetRows(row + 1);
        const auto typed = typed_.find(parameter->scoringParameterId());
        const double goal = typed != typed_.end() ? typed->second : parameter->goal();
        fg_.SetTextMatrix(row, colParameter, parameter->parameterName());
        fg_.SetTextMatrix(row, colGoal, rt::Format(rt::Variant(goal), parameter->GoalFormat()));
        fg_.SetRowData(row, rt::Variant(goal));
        goals_.push_back({parameter->scoringParameterId(), parameter->goal(), parameter->GoalFormat(), highestGoal(*parameter)});
    }
    fg_.Options().Editable = 2;
    FormatGoalsGrid();
}

void GoalsPresenter::LoadGoals(int16_t playerType, const QString& fantasySystem, const ScoringParamterList& list)
{
    typed_.clear();
    InitGoals(playerType, fantasySystem, list);
}

void GoalsPresenter::FormatGoalsGrid()
{
    using grid::CellSetting;
    const int lastRow = fg_.Rows() - 1;
    fg_.SetCell(CellSetting::Alignment, 0, colParameter, lastRow, colGoal, rt::Variant(int32_t(grid::alignCenterCenter)));
    fg_.SetCell(CellSetting::FontBold, 0, colParameter, lastRow, colParameter, rt::Variant(true));
    fg_.SetCell(CellSetting::BackColor, 0, colParameter, lastRow, colParameter, rt::Variant(int32_t(parameterBack)));
    // The title row's colours go on last, over the first column's.
    fg_.SetCell(CellSetting::FontBold, 0, colParameter, 0, colGoal, rt::Variant(true));
    fg_.SetCell(CellSetting::BackColor, 0, colParameter, 0, colGoal, rt::Variant(int32_t(titleBack)));
    fg_.SetCell(CellSetting::ForeColor, 0, colParameter, 0, colGoal, rt::Variant(int32_t(titleFore)));
}

void GoalsPresenter::BeforeEdit(int row, int col, bool& cancel)
{
    if (row < 1 || col != colGoal) {
        cancel = true;
        return;
    }
    fg_.SetCellData(row, col, rt::Variant(fg_.TextMatrix(row, col)));
}

void GoalsPresenter::AfterEdit(int row, int col)
{
    // A goal the category cannot reach gives way to the goal it replaced, with one message naming
    // the goal and the range, as the setup's number boxes do; a goal taken shows in its
    // category's format.
    const QString typed = fg_.TextMatrix(row, col);
    const RowGoal& goal = goals_[size_t(row)];
    const double value = isNumber(typed) ? rt::CDbl(rt::Variant(typed)) : -1;
    if (value < 0 || value > goal.highest) {
        const QString kept = rt::CStr(fg_.CellData(row, col));
        fg_.SetTextMatrix(row, col, kept);
        // A goal of 0 shows as nothing in most formats.
        SetupNumbers::SayRefused(fg_.TextMatrix(row, colParameter) + QStringLiteral(" Goal"), 0, goal.highest,
                                 kept.isEmpty() ? QStringLiteral("empty") : kept);
    } else {
        fg_.SetRowData(row, rt::Variant(value));
        fg_.SetTextMatrix(row, col, rt::Format(rt::Variant(value), goal.format));
        if (value == goal.listed)
            typed_.erase(goal.category);
        else
            typed_[goal.category] = value;
    }
    dirty_ = true;
}

void GoalsPresenter::UpdateGoals(db::Database& db)
{
    const QString sql = QStringLiteral("update ") + Edition::SportCode() +
                        QStringLiteral("ScoringParameters set goal=? where parameterName=? AND positionCategoryId =? "
                                       "AND fantasySystem=?");
    // Each row's goal as loaded or taken, never read back from its formatted text ("50%").
    for (int row = 1; row < fg_.Rows(); ++row)
        db.Execute(sql, {rt::CDbl(fg_.RowData(row)), fg_.TextMatrix(row, colParameter), int32_t(m_playerType), fantasySystem_});
    ResetDirty();
}
