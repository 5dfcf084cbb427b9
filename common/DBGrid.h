#pragma once

#include "platform/database/Database.h"
#include "platform/grid/DataSource.h"
#include "platform/runtime/Variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// A cross tab of a value table as a grid data source: rows from a row table (optionally crossed
// or paired with a second one), columns from a column table, cells from the value table; edits are
// written back with SQL. Configure, then Init.
class DBGrid : public grid::DataSource {
public:
    static constexpr int MatrixRows = 501;
    static constexpr int MatrixCols = 51;

    DBGrid();

    // Configuration
    void PriceSelCtl(rt::ObjectRef pc) { priceSelCtl_ = std::move(pc); }
    void db(db::DatabaseRef adb) { db_ = std::move(adb); }
    void RowSubtotaling() { rowSubtotaling_ = true; }
    void ColSubtotaling() { colSubtotaling_ = true; }
    void screenName(const QString& sn) { screenName_ = sn; }
    // An empty sort expression sorts by the field.
    void DatabaseRowName(const QString& rowtable, const QString& dbrow, const QString& sortrow);
    void DatabaseRow2Name(const QString& rowtable, const QString& dbrow, const QString& sortrow);
    void DatabaseColName(const QString& coltable, const QString& dbCol, const QString& sortCol);
    // Values are shown divided by the divisor and stored multiplied by it.
    void DatabaseValueName(const QString& valuetable, const QString& valuerow, const QString& valuecol,
                           const QString& valuefield, double divisor = 1, const QString& valuerow2 = {});
    // A field every value row read must match and every inserted row receives.
    void DatabaseOtherCols(const QString& name, const QString& val);

    // Writes the edited cells: updates existing value rows, inserts missing ones.
    void Save();
    // Writes every cell of existing value rows, edited or not; inserts nothing.
    void SaveUpdates();

    // The matrix row of a row name (and second-row name); the column of a name (and colData); -1.
    int RowIndex(const QString& s, const QString& s2) const;
    int ColIndex(const QString& s, const QString& colData) const;
    void SortBy(int field);

    void Init();
    // True when at least one cell was filled.
    bool ReadValues();
    void SumCols();
    void SumRows();
    rt::Variant Update();
    bool NeedsSaving() const { return needsSaving_; }

    QStringList ColTitles() const;
    QStringList colData() const;
    QStringList ColFormats() const;
    QStringList coltypes() const;
    void ResetDirty(bool flag);

    int GetFieldCount() const override { return fieldCount_; }
    int GetRecordCount() const override { return recordCount_; }
    QString GetFieldName(int field) const override;
    QString GetData(int field, int record) const override;
    void SetData(int field, int record, const QString& newData) override;

private:
    struct Column {
        QString name;
        QString format;
        QString type;
        QString title;
        QString colData;
    };
    struct Source {
        QString table;
        QString field;
        QString sort;
    };
    // SQL text with its bound values in placeholder order.
    struct Statement {
        QString sql;
        db::Params params;
        Statement& add(const QString& text);
        Statement& add(const Statement& other);
        Statement& bind(const rt::Variant& value);  // a placeholder bound to the value
    };
    enum class SaveKind { Edited, UpdateAll };

    void LoadColumns();
    void LoadRows();
    void save(SaveKind kind);
    void OtherColNames(Statement& s) const;
    void OtherColValues(Statement& s, int col) const;
    void OtherColsWhere(Statement& s, int col) const;
    void failed(const QString& message) const;

    static int index(int row, int col);  // raises 9 outside the matrix
    rt::Variant& cell(int row, int col);
    const rt::Variant& cell(int row, int col) const;
    char& dirty(int row, int col);
    int matrixRow(int record) const;

    db::DatabaseRef db_;
    rt::ObjectRef priceSelCtl_;
    Source rows_, rows2_, cols_;
    int rowHeaderCount_ = 0;
    QString screenName_;
    QString valueTable_, valueRow_, valueRow2_, valueCol_, valueField_;
    double divisor_ = 1;
    std::vector<std::pair<QString, QString>> otherCols_;
    bool rowSubtotaling_ = false;
    bool colSubtotaling_ = false;

    std::vector<Column> columns_;
    bool hasColData_ = false;
    QStringList rowNames_;
    QStringList row2Names_;
    std::vector<rt::Variant> matrix_;
    std::vector<char> dirty_;
    std::vector<int> order_;
    int fieldCount_ = 0;
    int recordCount_ = 0;
    bool needsSaving_ = false;
};
