#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

namespace grid {
class GridModel;
}

// A named grid variable: the cell of the grid's current row in the column of a key.
class GV {
public:
    const QString& VarName() const { return varName_; }
    void SetVarName(const QString& name) { varName_ = name; }
    grid::GridModel* grid() const { return grid_; }
    void SetGrid(grid::GridModel* grid) { grid_ = grid; }

    // The cell's text; for a key that names no column, a message listing the valid keys, a log
    // entry and 0.
    rt::Variant val(const QString& colKey) const;

private:
    QString varName_;
    grid::GridModel* grid_ = nullptr;
};
