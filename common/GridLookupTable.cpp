/*
 * Answers step-table questions from a loaded grid: a binary search in one column finds a row, and
 * the cell of that row in another column is the result. The four public lookups all meet in value,
 * which resolves both keys to columns, searches in the chosen direction and reads the output cell.
 * load must come first; until then every key counts as unknown. Column positions and parsed cell
 * numbers are cached on first use, and both load and ResetReported drop them.
 */
#include "common/GridLookupTable.h"

#include "common/ErrorLog.h"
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
    // top + (bottom - top) / 2 is (top + bottom) / 2: a half only when the sum is odd.
    const int sum = top + bottom;
    const int below = sum >> 1;
    // An odd sum has two candidate rows and the even one is taken: 1 and 4 give 2, 1 and 6 give 4.
    return sum % 2 == 0 || below % 2 == 0 ? below : below + 1;
}

}  // namespace

void GridLookupTable::load(grid::GridModel& grid, const QString& gridfile)
{
    load(grid, gridfile, programFolder());
}

void GridLookupTable::load(grid::GridModel& grid, const QString& gridfile, const QString& folder)
{
    grid_ = &grid;
    // Dropped before the file is read, so a failing load leaves no numbers of the earlier grid
    // behind. Keys already reported stay reported, since only ResetReported forgets those.
    literalColumns_.clear();
    numbers_.clear();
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

void GridLookupTable::ResetReported()
{
    reported_.clear();
    literalColumns_.clear();
    numbers_.clear();
}

int GridLookupTable::columnOf(const char* key, bool logged) const
{
    // The cache compares addresses, not text, so a key must be a literal whose content stays put.
    // A missing column is cached as -1 and still passes through the reporting overload each time.
    auto found = literalColumns_.constFind(key);
    if (found == literalColumns_.constEnd())
        found = literalColumns_.insert(key, grid_ ? grid_->ColIndex(QString::fromUtf8(key)) : -1);
    // A missing key goes the reporting way.
    return *found >= 0 ? *found : columnOf(QString::fromUtf8(key), logged);
}

double GridLookupTable::cell(int row, int col) const
{
    if (numbers_.empty())
        numbers_.resize(size_t(grid_->Cols()));
    if (size_t(col) < numbers_.size()) {
        std::vector<std::optional<double>>& column = numbers_[size_t(col)];
        // An empty vector marks a column not yet read. The first probe parses the whole column,
        // heading included, and later probes take the stored numbers.
        if (column.empty()) {
            column.resize(size_t(grid_->Rows()));
            for (int r = 0; r < grid_->Rows(); ++r)
                column[size_t(r)] = rt::TextNumber(grid_->TextMatrix(r, col));
        }
        if (size_t(row) < column.size() && column[size_t(row)])
            return *column[size_t(row)];
    }
    // A cell that is no number fails as it reads.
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
    // The value stays below the cell at top and above the cell at bottom. With 40, 30, 20, 10 in
    // rows 1 to 4, 25 probes row 2, then row 3, and returns row 3: the nearest cell not above the
    // value.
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
        // Here the lower neighbour is top: with 10, 20, 30, 40 the value 25 ends between rows 2
        // and 3 and takes row 2, again the 20.
        if (bottom - top <= 1)
            return top;
    }
}

// The output key of an ascending search is logged as well as shown.
template <class Key>
double GridLookupTable::value(const Key& lookupColName, const Key& outputColName, double lookupVal, bool ascending) const
{
    // A missing lookup key returns before the output key is looked at, so one call reports at most
    // one key.
    const int lookupColumn = columnOf(lookupColName, true);
    if (lookupColumn < 0)
        return 0;
    const int outputColumn = columnOf(outputColName, ascending);
    if (outputColumn < 0)
        return 0;
    const int row = ascending ? FindRowAscending(lookupColumn, lookupVal) : FindRowDescending(lookupColumn, lookupVal);
    return cell(row, outputColumn);
}

double GridLookupTable::GetValue(const QString& lookupColName, const QString& outputColName, double lookupVal) const
{
    return value(lookupColName, outputColName, lookupVal, false);
}

double GridLookupTable::GetReverseValue(const QString& lookupColName, const QString& outputColName,
                                        double lookupVal) const
{
    return value(lookupColName, outputColName, lookupVal, true);
}

double GridLookupTable::GetValue(const char* lookupColName, const char* outputColName, double lookupVal) const
{
    return value(lookupColName, outputColName, lookupVal, false);
}

double GridLookupTable::GetReverseValue(const char* lookupColName, const char* outputColName, double lookupVal) const
{
    return value(lookupColName, outputColName, lookupVal, true);
}

GridLookupTable& BatterRotoLookup()
{
    // Created empty at the first call; load has to bind a grid before it can answer.
    static GridLookupTable table;
    return table;
}

GridLookupTable& PitcherRotoLookup()
{
    static GridLookupTable table;
    return table;
}
