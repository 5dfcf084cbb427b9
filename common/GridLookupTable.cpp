#include "common/GridLookupTable.h"

#include "common/Calculations.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString kOldSavesKey = QStringLiteral("(2xS)+Holds-S");
const QString kSavesKey = QStringLiteral("(2xS)+Holds-BS");

QString programFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// The whole middle is rounded, a half to the even row (top 11, bottom 16 probes row 14): where a
// column repeats a value, the probe that meets it picks the row of the run.
int middle(int top, int bottom)
{
    return int(rt::RoundHalfEven(top + (bottom - top) / 2.0));
}

}  // namespace

void GridLookupTable::load(grid::GridModel& grid, const QString& gridfile)
{
    load(grid, gridfile, programFolder());
}

void GridLookupTable::load(grid::GridModel& grid, const QString& gridfile, const QString& folder)
{
    grid_ = &grid;
    grid.LoadGrid(QDir(folder).filePath(gridfile + QStringLiteral(".fg")));
    keyList_.clear();
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.ColKey(c) == kOldSavesKey) {
            grid.SetTextMatrix(0, c, kSavesKey);
            grid.SetColKey(c, kSavesKey);
        }
        keyList_ += QStringLiteral("  ") + grid.ColKey(c);
    }
}

int GridLookupTable::columnOf(const QString& key, bool logged) const
{
    const int col = grid_ ? grid_->ColIndex(key) : -1;
    if (col < 0 && !reported_.contains(key)) {
        reported_.insert(key);
        const QString message =
            QStringLiteral("Invalid lookuptable value ") + key + QStringLiteral(" valid choices are ") + u'\r' + keyList_;
        if (logged)
            Calculations::WriteErrorLog(message);
        Messages().SystemMessage(message, Shared::ProgramTitle);
    }
    return col;
}

double GridLookupTable::cell(int row, int col) const
{
    return rt::CDbl(rt::Variant(grid_->TextMatrix(row, col)));
}

int GridLookupTable::FindRowDescending(int c, double value) const
{
    if (value >= cell(1, c))
        return 1;
    const int last = grid_->Rows() - 1;
    if (value <= cell(last, c))
        return last;
    int top = 1;
    int bottom = last;
    for (;;) {
        const int mid = middle(top, bottom);
        const double x = cell(mid, c);
        if (x < value)
            bottom = mid;
        else if (x > value)
            top = mid;
        else
            return mid;
        if (bottom - top <= 1)
            return bottom;
    }
}

int GridLookupTable::FindRowAscending(int c, double value) const
{
    if (value <= cell(1, c))
        return 1;
    const int last = grid_->Rows() - 1;
    if (value >= cell(last, c))
        return last;
    int top = 1;
    int bottom = last;
    for (;;) {
        const int mid = middle(top, bottom);
        const double x = cell(mid, c);
        if (x > value)
            bottom = mid;
        else if (x < value)
            top = mid;
        else
            return mid;
        if (bottom - top <= 1)
            return top;
    }
}

double GridLookupTable::GetValue(const QString& lookupColName, const QString& outputColName, double lookupVal) const
{
    const int lookupColumn = columnOf(lookupColName, true);
    if (lookupColumn < 0)
        return 0;
    const int outputColumn = columnOf(outputColName, false);
    if (outputColumn < 0)
        return 0;
    return cell(FindRowDescending(lookupColumn, lookupVal), outputColumn);
}

double GridLookupTable::GetReverseValue(const QString& lookupColName, const QString& outputColName,
                                        double lookupVal) const
{
    const int lookupColumn = columnOf(lookupColName, true);
    if (lookupColumn < 0)
        return 0;
    const int outputColumn = columnOf(outputColName, true);
    if (outputColumn < 0)
        return 0;
    return cell(FindRowAscending(lookupColumn, lookupVal), outputColumn);
}

GridLookupTable& BatterRotoLookup()
{
    static GridLookupTable table;
    return table;
}

GridLookupTable& PitcherRotoLookup()
{
    static GridLookupTable table;
    return table;
}
