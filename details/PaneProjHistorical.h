#pragma once

#include "details/PaneRect.h"
#include "platform/grid/GridModel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace db {
class Recordset;
}

class HistoryChartHost;
class topProjCtl;

// The "Historical" pane without its widgets: the history grid (a projection row and one row per
// titled season, one column per stat of the player type) and the player's notes as HTML; a click
// on a stat charts it in the projections window.
class PaneProjHistorical {
public:

    PaneProjHistorical();
    ~PaneProjHistorical();
    PaneProjHistorical(const PaneProjHistorical&) = delete;
    PaneProjHistorical& operator=(const PaneProjHistorical&) = delete;

    // The host that made the pane; the pane never reads it.
    topProjCtl* mainControl = nullptr;

    // The projections window the click charts on (not owned; none: a click charts nothing).
    void SetChartHost(HistoryChartHost* host) { chartHost_ = host; }
    // Called with the HTML whenever the notes change.
    void SetNotesChanged(std::function<void(const QString&)> changed) { notesChanged_ = std::move(changed); }

    // The form's load step.
    void Load();
    void ChangePlayerOnAdvancedGrid(int16_t index, int32_t row);
    int32_t GetHistGridRowNum(const QString& rowTitle) const;
    void DisplayFGAdvanced(const db::Recordset& rs, int16_t index, int32_t playerId, const QString& pos,
                           const QString& field);
    void SetupAdvancedGrid(int16_t playerType);
    // The layout, then a minimum column width of 800 twips.
    void Resize();
    // The pane was resized to its inner size: the layout.
    void SetSize(grid::Twips width, grid::Twips height);
    // A click on a column of the history grid.
    void GridClick(int col);

    grid::GridModel& fgAdvanced() { return fgAdvanced_; }
    const grid::GridModel& fgAdvanced() const { return fgAdvanced_; }
    const QString& NotesHtml() const { return notes_; }
    const PaneRect& GridRect() const { return gridRect_; }
    const PaneRect& NotesRect() const { return notesRect_; }
    // Column 0 of rows 1 to 5.
    QStringList RowTitles() const;
    bool Loading() const { return loading_; }

private:
    class GridEvents;

    void LoadPlayerHistory(const QString& pos, int32_t playerId, const QString& field);
    QString projection(int16_t index, int32_t row, const QString& key) const;
    void setRowTitles();
    void reportSeasonError(int32_t playerId, const QString& year, const QString& pos, const QString& field,
                           const QString& description);
    void layout();

    grid::GridModel fgAdvanced_;
    std::unique_ptr<GridEvents> gridEvents_;
    QString notes_;
    HistoryChartHost* chartHost_ = nullptr;
    std::function<void(const QString&)> notesChanged_;
    PaneRect gridRect_, notesRect_;
    grid::Twips width_ = 0, height_ = 0;
    bool loading_ = false;
    // At most one error box per shown player; every failing record is logged.
    bool errorShown_ = false;
    bool titlesReported_ = false;
};
