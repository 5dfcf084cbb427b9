#include "projections/ProjectionsPrinting.h"

#include "common/DatabaseSettings.h"
#include "common/Edition.h"
#include "common/EditionSite.h"
#include "common/ProgramGlobals.h"
#include "gridui/ExcelExport.h"
#include "league/Converters.h"
#include "platform/xlsx/Workbook.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "projections/ListsWorkbook.h"
#include "projections/ProjectionsPresenter.h"
#include "projections/ProjectionsView.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A list's widths while it prints: every column fitted, PLAYER at 70 % and Frozen at 30 % of their
// widths on screen but never narrower than fitted, so that no name or heading is cut. Every
// column's width on screen comes back however the print ends: the user's own widths are the
// list's, not the paper's; so is the place the list was scrolled to, which the wider columns of
// the print would move.
class PrintWidths {
public:
    PrintWidths(grid::GridModel& grid, int32_t playerCol, int32_t frozenCol)
        : grid_(grid), topRow_(grid.TopRow()), leftCol_(grid.LeftCol())
    {
        for (int col = 0; col < grid_.Cols(); ++col)
            widths_.push_back(grid_.ColWidth(col));
        grid_.SetRedraw(grid::RedrawMode::Off);
        if (grid_.Cols() > 0)
            grid_.AutoSize(0, grid_.Cols() - 1);
        narrowTo(playerCol, 0.7);
        narrowTo(frozenCol, 0.3);
        grid_.Refresh();
    }
    ~PrintWidths()
    {
        for (int col = 0; col < grid_.Cols() && col < int(widths_.size()); ++col)
            grid_.SetColWidth(col, widths_[size_t(col)]);
        grid_.Refresh();
        grid_.SetRedraw(grid::RedrawMode::On);
        grid_.SetTopRow(topRow_);
        grid_.SetLeftCol(leftCol_);
    }
    PrintWidths(const PrintWidths&) = delete;
    PrintWidths& operator=(const PrintWidths&) = delete;

private:
    // The column at a share of its width on screen, but never narrower than it fits.
    void narrowTo(int32_t col, double share)
    {
        if (col >= 0 && col < grid_.Cols())
            grid_.SetColWidth(col, std::max(grid_.ColWidth(col),
                                            grid::Twips(std::lround(widths_[size_t(col)] * share))));
    }

    grid::GridModel& grid_;
    const int topRow_;
    const int leftCol_;
    std::vector<grid::Twips> widths_;
};

}  // namespace

QString ProjectionsPrinting::PrintDocumentName(int16_t list) const
{
    // The player-type labels by list: the two defence lists by their group keys.
    static const char* const footballKeys[] = {"QB", "RB", "WR", "TE", "K", "TDEF", "IDEF"};
    const QString key = Edition::IsBaseball() || list < 0 || list > 6 ? Converters::PositionFromPlayerType(list)
                                                                        : QLatin1String(footballKeys[list]);
    return QStringLiteral("Quorvantel ") + gSiteName + QStringLiteral(" ") + Converters::PlayerTypeLabel(key) +
           QStringLiteral(" Projections loaded on ") + gDatabaseSettings.GetDatbaseDate();
}

void ProjectionsPrinting::PrintIt(bool colour)
{
    (void)colour;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        if (!window_.GridVisible(t))
            continue;
        grid::GridModel& grid = window_.PlayerGrid(t);
        {
            const PrintWidths widths(grid, window_.table(t).ColIndex(QStringLiteral("PLAYER")),
                                     window_.table(t).ColIndex(QStringLiteral("Frozen")));
            window_.view().PrintGrid(grid, PrintDocumentName(t));
        }
        // The list's refresh after the print takes the view's marks: the selected row shows again.
        const int selected = grid.SelectedRow(0) > 0 ? grid.SelectedRow(0) : grid.Row();
        if (selected >= grid.FixedRows())
            window_.view().ShowRowSelected(t, selected);
    }
}

void ProjectionsPrinting::DisplayInExcel()
{
    xlsx::Workbook book;
    ListsWorkbook::Fill(window_, book);
    GuiUtility::ShowWorkbook(book, QStringLiteral("Projections"));
}
