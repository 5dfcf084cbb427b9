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

namespace {

// A list's widths while it prints: every column fitted, PLAYER at 70 % and Frozen at 30 % of their
// widths on screen but never narrower than fitted, so that no name or heading is cut. The screen's
// widths come back however the print ends.
class PrintWidths {
public:
    PrintWidths(grid::GridModel& grid, int32_t playerCol, int32_t frozenCol)
        : grid_(grid), playerCol_(playerCol), frozenCol_(frozenCol),
          playerWidth_(playerCol >= 0 ? grid.ColWidth(playerCol) : 0),
          frozenWidth_(frozenCol >= 0 ? grid.ColWidth(frozenCol) : 0)
    {
        grid_.SetRedraw(grid::RedrawMode::Off);
        fitAll();
        narrowTo(playerCol_, playerWidth_ * 0.7);
        narrowTo(frozenCol_, frozenWidth_ * 0.3);
        grid_.Refresh();
    }
    ~PrintWidths()
    {
        fitAll();
        if (playerCol_ >= 0)
            grid_.SetColWidth(playerCol_, playerWidth_);
        if (frozenCol_ >= 0)
            grid_.SetColWidth(frozenCol_, frozenWidth_);
        grid_.Refresh();
        grid_.SetRedraw(grid::RedrawMode::On);
    }
    PrintWidths(const PrintWidths&) = delete;
    PrintWidths& operator=(const PrintWidths&) = delete;

private:
    void narrowTo(int32_t col, double width)
    {
        if (col >= 0)
            grid_.SetColWidth(col, std::max(grid_.ColWidth(col), grid::Twips(std::lround(width))));
    }
    void fitAll()
    {
        if (grid_.Cols() > 0)
            grid_.AutoSize(0, grid_.Cols() - 1);
    }

    grid::GridModel& grid_;
    int32_t playerCol_, frozenCol_;
    grid::Twips playerWidth_, frozenWidth_;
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
        const PrintWidths widths(grid, window_.table(t).ColIndex(QStringLiteral("PLAYER")), window_.table(t).ColIndex(QStringLiteral("Frozen")));
        window_.view().PrintGrid(grid, PrintDocumentName(t));
    }
}

void ProjectionsPrinting::DisplayInExcel()
{
    xlsx::Workbook book;
    ListsWorkbook::Fill(window_, book);
    GuiUtility::ShowWorkbook(book, QStringLiteral("Projections"));
}
