#pragma once

#include "platform/grid/GridModel.h"
#include "projections/DetailPanes.h"
#include "projections/HistoryChart.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class ProjectionsPresenter;

// The detail area above the lists for the player last shown: the name line, the notes icon, the
// team badge (football) or grade (baseball), the last season's games (baseball), the history
// chart and the hidden advanced grid; and the lists' tooltips.
class DetailArea : public PlayerDetails {
public:
    static constexpr int gamesRows = 11;

    // What the window shows; picture keys are empty for the blank picture.
    struct Display {
        QString playerName;
        QString notesImage;
        QString logoImage;
        bool logoStretched = false;
        bool gamesVisible = false;
        std::array<QString, gamesRows> games;
    };

    explicit DetailArea(ProjectionsPresenter& owner);
    ~DetailArea() override;
    DetailArea(const DetailArea&) = delete;
    DetailArea& operator=(const DetailArea&) = delete;

    // Load: the last shown is row 1 and the default chart column; the chart set up.
    void Reset(int defaultCol, const QString& chartHeader);

    void SetLastCol(int col) { lastCol_ = col; }

    // PlayerDetails
    void ShowPlayerDetails(int16_t list, int row, int col) override;
    void ShowPlayerNotes(int16_t list, int row) override;
    void DisplayLastPlayer() override;

    void ShowGamesPanel(int16_t list, int row);
    // Empties the name line (a set-up of the lists starts with it).
    void ClearPlayerName();
    // In season the text before the heading's first blank ("FP 7" is "FP").
    static QString StripPeriodSuffix(const QString& heading);
    // Days from the birthday to today / 365 - 0.5, rounded half to even; 0 for no date.
    static int Age(const rt::Variant& birthday, QDate today);
    // The list's first row that is not hidden (a drafted or filtered-out player is); 0 for none.
    static int FirstShownRow(const grid::GridModel& grid);

    // The lists' tooltips: the mouse moved over the list's grid; the cell's text is set once per
    // cell.
    void MouseMove(int16_t list);
    void SetCellTooltip(int16_t list, int row, int col);
    // The text a cell's tooltip shows.
    QString CellTooltipText(int16_t list, int row, int col) const;

    // The hidden advanced grid's handlers: they chart the statistic of its current column.
    grid::GridModel& fgAdvanced() { return fgAdvanced_; }
    void AdvancedGridClick();
    void AdvancedGridRowColChange(int oldRow, int oldCol, int newRow, int newCol);

    const Display& display() const { return display_; }
    HistoryChart& Chart() { return chart_; }
    const HistoryChart& Chart() const { return chart_; }
    // Details were shown once after the window's load.
    bool detailReady() const { return detailReady_; }
    int lastList() const { return lastList_; }
    int lastRow() const { return lastRow_; }
    int lastCol() const { return lastCol_; }

private:
    class AdvancedGridEvents;

    void chooseChartColumn(int16_t list, int row, int& col) const;
    void showNameLine(int16_t list, int row);
    void chartAdvancedColumn(int col);

    ProjectionsPresenter& owner_;
    grid::GridModel fgAdvanced_;
    std::unique_ptr<AdvancedGridEvents> advancedEvents_;
    HistoryChart chart_;
    Display display_;
    int16_t lastList_ = 0;
    int lastRow_ = 1;
    int lastCol_ = 1;
    int tipRow_ = -1;
    int tipCol_ = -1;
    bool detailReady_ = false;
    bool controlSetUp_ = false;
};
