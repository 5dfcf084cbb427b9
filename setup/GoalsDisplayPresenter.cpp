/*
 * Turns the shared scoring list into two grids, one per player type. The constructor sets only the
 * fixed row and column counts; titles, widths and category rows come with UpdateTeam, which hands
 * each grid to the static UpdateGoals for a full rebuild.
 */
#include "setup/GoalsDisplayPresenter.h"

#include "platform/runtime/Convert.h"
#include "players/ScoringParameter.h"
#include "players/ScoringParamterList.h"

GoalsDisplayPresenter::GoalsDisplayPresenter()
{
    for (grid::GridModel* grid : {&fgGoalsBatter_, &fgGoalsPitcher_}) {
        grid->SetFixedRows(1);
        grid->SetFixedCols(0);
    }
}

void GoalsDisplayPresenter::UpdateTeam(int32_t /*teamNumber*/)
{
    UpdateGoals(fgGoalsBatter_, 0);
    UpdateGoals(fgGoalsPitcher_, 1);
}

void GoalsDisplayPresenter::UpdateGoals(grid::GridModel& grid, int16_t playerType)
{
    static const struct {
        const char* title;
        grid::Twips width;
    } columns[] = {{"Parameter", 750}, {"Target", 450}, {"Current", 450}, {"% Complete", 1500}};
    grid.SetCols(4);
    // Cutting back to the title row drops the categories of an earlier call, so repeated updates
    // don't pile up rows.
    grid.SetRows(1);
    for (int col = 0; col < 4; ++col) {
        grid.SetTextMatrix(0, col, QLatin1String(columns[col].title));
        grid.SetColWidth(col, columns[col].width);
    }
    grid.Options().AllowUserResizing = 1;
    const QString type = QString::number(playerType);
    for (const auto& entry : ScoringList().list()) {
        const auto parameter = entry.item.objectAs<ScoringParameter>();
        if (!parameter || parameter->score() == 0 || parameter->positionCategoryId() != type)
            continue;
        // With the title alone Rows() is 1, so the first category lands in row 1.
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        grid.SetTextMatrix(row, 0, parameter->parameterName());
        for (int col = 1; col < 4; ++col)
            grid.SetTextMatrix(row, col, rt::NumberText(parameter->goal()));
    }
    grid.Options().Editable = 2;
}
