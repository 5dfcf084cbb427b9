#include "panes/PaneShowHide.h"

#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ProgramOptions.h"
#include "common/Shared.h"
#include "draft/DraftLookups.h"
#include "gridui/PercentileColors.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"

#include <algorithm>

namespace {

struct StatColumns {
    int atBats = -1;
    int innings = -1;
};

StatColumns statColumns(const QString& gridName)
{
    if (gridName == QLatin1String("fgRight"))
        return {22, 21};
    if (gridName == QLatin1String("fgNeeded"))
        return {5, 4};
    if (gridName == QLatin1String("fgBest"))
        return {15, 14};
    return {};
}

double numberOr0(const QString& text)
{
    const std::optional<double> value = rt::ParseNumber(text);
    return value ? *value : 0;
}

}  // namespace

void UpdateGridShowHide(grid::GridModel& grid, const QString& gridName, int32_t playerId, Top100PaneState& state,
                        bool fullPass)
{
    DataCheck::DebugMessage(QStringLiteral("60"));
    grid::RedrawScope off(grid);
    const int idCol = grid.ColIndex(QStringLiteral("playerId"));
    const int posCol = grid.ColIndex(QStringLiteral("POS"));
    const int draftedCol = grid.ColIndex(QStringLiteral("drafted"));
    const int frozenCol = grid.ColIndex(QStringLiteral("Frozen"));
    const int rkCol = grid.ColIndex(QStringLiteral("RK"));
    ++state.passCount;
    const bool quick = !fullPass && playerId != 0 && state.passCount <= 20;
    const bool baseball = Edition::IsBaseball();
    const StatColumns stats = statColumns(gridName);
    const QString idText = QString::number(playerId);
    bool inningsReported = false;
    int shown = 0;
    auto text = [&grid](int row, int col) { return col >= 0 && col < grid.Cols() ? grid.TextMatrix(row, col) : QString(); };
    // Only changes are written: a full pass over a long list leaves most rows as they were.
    auto setHidden = [&grid](int row, bool hidden) {
        if (grid.RowHidden(row) != hidden)
            grid.SetRowHidden(row, hidden);
    };
    // The cell holds what this pass or a pick wrote, a plain number: read, not compared as text,
    // so that the pass formats only the numbers it writes.
    auto setDrafted = [&](int row, int32_t team) {
        if (draftedCol < 0)
            return;
        bool isNumber = false;
        const int32_t shown = text(row, draftedCol).toInt(&isNumber);
        if (!isNumber || shown != team)
            // Most rows are undrafted: their text is a literal, no new string.
            grid.SetTextMatrix(row, draftedCol, team == -1 ? QStringLiteral("-1") : QString::number(team));
    };
    // Beyond the display limit a football pass hides every row whatever its player. A pass that
    // names the player whose pick changed his rows finishes there with the rows still shown and
    // his rows: the others are hidden already and their "drafted" cells as the last pass wrote them.
    const auto limitReached = [&] { return !baseball && playerId != 0 && shown >= state.maxListed; };
    auto finishBeyondLimit = [&](int from) {
        const bool findNamed = idCol >= 0 && idCol < grid.Cols();
        int named = findNamed ? grid.FindRow(idText, from, idCol) : -1;
        int shownRow = grid.NextShownRow(from);
        while (named >= 0 || shownRow >= 0) {
            const int row = named < 0 ? shownRow : shownRow < 0 ? named : std::min(named, shownRow);
            if (row == named)
                named = grid.FindRow(idText, row + 1, idCol);
            if (row == shownRow)
                shownRow = grid.NextShownRow(row + 1);
            setHidden(row, true);
            setDrafted(row, idCol > 0 ? DraftModule::GetDraftedTeamNumber(text(row, idCol), text(row, posCol)) : -1);
        }
    };
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!quick && limitReached()) {
            finishBeyondLimit(row);
            break;
        }
        const QString frozenText = text(row, frozenCol);
        const bool frozen = !frozenText.isEmpty() &&
                            (frozenText.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || numberOr0(frozenText) != 0);
        const QString position = text(row, posCol);
        bool underMinimum = false;
        if (baseball && stats.atBats >= 0) {
            if (position != QLatin1String("P") && position != QLatin1String("RP")) {
                underMinimum = numberOr0(text(row, stats.atBats)) < gMinAB;
            } else {
                const QString inningsText = text(row, stats.innings);
                if (!rt::ParseNumber(inningsText) && !inningsReported) {
                    // Once per pass, not once per row: a table whose innings did not load
                    // would otherwise stack one box per pitcher (hundreds) on every pass, and a
                    // pass runs after every pick. The cell then reads 0 innings.
                    inningsReported = true;
                    Shared::ShowMessage(QStringLiteral("There was an error in UpdateGridShowHide.ip "), 0, {}, {}, 0, 48);
                }
                const double innings = numberOr0(inningsText);
                underMinimum = position == QLatin1String("P") ? innings < gMinIPP : innings < gMinIPRP;
            }
        }
        if (quick) {
            if (text(row, idCol) != idText)
                continue;
            const int32_t team = DraftModule::GetDraftedTeamNumber(idText, position);
            setHidden(row, team >= 0 || frozen);
            setDrafted(row, team);
            break;
        }
        const int32_t team = idCol > 0 ? DraftModule::GetDraftedTeamNumber(text(row, idCol), position) : -1;
        const int place = baseball ? row : shown + 1;
        if (team >= 0 || place > state.maxListed || underMinimum) {
            setHidden(row, true);
        } else {
            ++shown;
            setHidden(row, frozen);
        }
        setDrafted(row, team);
    }
    if (state.passCount > 20)
        state.passCount = 0;
    if (baseball && rkCol >= 0) {
        int rank = 0;
        for (int row = 1; row < grid.Rows(); ++row)
            if (!grid.RowHidden(row))
                grid.SetTextMatrix(row, rkCol, QString::number(++rank));
    }
    GuiUtility::ColorGridRows(grid, 2, 1, 0, state.stripeColor);
    DataCheck::DebugMessage(QStringLiteral("61"));
}
