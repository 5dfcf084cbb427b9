#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

#include <optional>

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
    // The cell's text as rt::CDbl reads it, where the source knows it without making the text;
    // none otherwise. This default knows nothing; a source that keeps numbers answers from them.
    virtual std::optional<double> GetNumber(int field, int record) const;
    // The same as SetData with rt::NumberText(value); a source may keep the number and make the
    // text when it is read.
    virtual void SetNumber(int field, int record, double value);
    // The cell's text as rt::ParseDate reads it, where the source knows it without making the
    // text; none otherwise (this default knows nothing).
    virtual std::optional<rt::Date> GetDate(int field, int record) const;
    // The same as SetData of the other field's text; a source may copy its cell as it is.
    virtual void CopyData(int fromField, int toField, int record);
};

}  // namespace grid
