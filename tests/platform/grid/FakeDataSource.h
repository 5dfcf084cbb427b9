/*
 * Keeps the records in memory and indexes them straight by record and field, with a writes counter
 * that rises only in SetData, so a test can tell which grid edits reached the source.
 */
#pragma once

#include "platform/grid/DataSource.h"

#include <QStringList>

#include <vector>

// A table of texts in a display order, as the player tables serve a bound grid.
class FakeDataSource : public grid::DataSource {
public:
    FakeDataSource(QStringList fields, std::vector<QStringList> records)
        : fields_(std::move(fields)), records_(std::move(records))
    {
    }

    int GetFieldCount() const override { return int(fields_.size()); }
    int GetRecordCount() const override { return int(records_.size()); }
    QString GetFieldName(int field) const override { return fields_[field]; }
    QString GetData(int field, int record) const override { return records_.at(record).at(field); }
    void SetData(int field, int record, const QString& text) override
    {
        ++writes;
        records_.at(record)[field] = text;
    }

    // Changes made through this reference bypass SetData and leave the writes counter as it was.
    std::vector<QStringList>& records() { return records_; }
    int writes = 0;

private:
    QStringList fields_;
    std::vector<QStringList> records_;
};
