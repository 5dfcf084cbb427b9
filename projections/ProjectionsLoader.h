#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class FullRecalculation;
class ProjectionsPresenter;

// Fills the projections window's lists: binds each list grid to its player table with the stored
// overrides and auction values, and recalculates the values with the lists sorted and sized again
// after it. Owns the recalculation and its event seam.
class ProjectionsLoader {
public:
    // The baseball edition's roto lookup tables load from lookupFolder (the program folder when
    // empty).
    ProjectionsLoader(ProjectionsPresenter& window, const QString& lookupFolder);
    ~ProjectionsLoader();
    ProjectionsLoader(const ProjectionsLoader&) = delete;
    ProjectionsLoader& operator=(const ProjectionsLoader&) = delete;

    void FormInitialize(bool Recalc);
    void ReadAAV();
    void SetupPlayers(int16_t list);

    void Recalc();
    void Calc();
    void RecalcAll();
    void CalcRowItems();
    void SortAndResizeGrids();
    // The window's one recalculation, made on first use; in baseball it loads the roto lookup
    // tables.
    FullRecalculation& recalculation();

private:
    class LoadingEvents;

    void withoutDrawing(const std::function<void()>& rowWork);
    // The hidden advanced grid's columns, set before each valuation: 12 in football, 8 in baseball.
    void setAdvancedColumns();

    ProjectionsPresenter& window_;
    QString lookupFolder_;
    std::unique_ptr<LoadingEvents> recalcEvents_;
    std::unique_ptr<FullRecalculation> recalculation_;
};
