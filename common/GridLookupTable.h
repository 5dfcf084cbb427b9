#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace grid {
class GridModel;
}

// A step table read from a saved grid file: a number found in one column picks a row, whose number
// in another column is the answer. Row 0 holds the column keys; each lookup column is sorted over
// the data rows, from high to low for GetValue and from low to high for GetReverseValue. The
// caller owns the grid; the table only keeps it.
class GridLookupTable {
public:
    // Binds the grid and loads gridfile + ".fg" from the program folder (or the given folder) into
    // it. A failing load reaches the caller, with the grid kept as it was left.
    void load(grid::GridModel& grid, const QString& gridfile);
    void load(grid::GridModel& grid, const QString& gridfile, const QString& folder);

    // The output cell of the row the value finds. A key that names no column is reported (once
    // until ResetReported) and answers 0; an unloaded table has no columns.
    double GetValue(const QString& lookupColName, const QString& outputColName, double lookupVal) const;
    double GetReverseValue(const QString& lookupColName, const QString& outputColName, double lookupVal) const;
    // The same for keys named by literals, whose columns are cached by their addresses.
    double GetValue(const char* lookupColName, const char* outputColName, double lookupVal) const;
    double GetReverseValue(const char* lookupColName, const char* outputColName, double lookupVal) const;

    // The column keys, each after two blanks, as the messages list them.
    const QString& keyList() const { return keyList_; }
    // Every recalculation asks the same keys for each row: a missing key is reported again only
    // after this. The table reads the grid's keys and cells once after each load and after
    // this call, so a change of the grid shows from the next of them on.
    void ResetReported();

private:
    int columnOf(const QString& key, bool logged) const;
    int columnOf(const char* key, bool logged) const;
    double cell(int row, int col) const;
    int FindRowDescending(int lookupColumn, double value) const;
    int FindRowAscending(int lookupColumn, double value) const;
    template <class Key>
    double value(const Key& lookupColName, const Key& outputColName, double lookupVal, bool ascending) const;

    grid::GridModel* grid_ = nullptr;
    QString keyList_;
    mutable QSet<QString> reported_;
    mutable QHash<const char*, int> literalColumns_;
    // Per column the cells' numbers, none for a cell that is no number; filled on first use.
    mutable std::vector<std::vector<std::optional<double>>> numbers_;
};

// The baseball edition's roto lookup tables, "batters" and "pitchers", created on first use.
GridLookupTable& BatterRotoLookup();
GridLookupTable& PitcherRotoLookup();
