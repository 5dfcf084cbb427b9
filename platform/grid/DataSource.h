#pragma once

#include <QString>

namespace grid {

// The one data-source interface of a bound grid (the player tables implement it). Grid row r from 1
// shows record r - 1, grid column c shows field c; the grid keeps no copy of the records.
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int GetFieldCount() const = 0;
    virtual int GetRecordCount() const = 0;
    virtual QString GetFieldName(int field) const = 0;
    virtual QString GetData(int field, int record) const = 0;
    virtual void SetData(int field, int record, const QString& text) = 0;
};

}  // namespace grid
