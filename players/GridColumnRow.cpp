/*
 * Turns the current row of a recordset into the metadata of one grid column. The constructor finds
 * the position of each field once, and Fill then reads by position and writes the record through
 * its setters. The recordset is held by reference, so it must outlive the object, and the caller
 * moves it from row to row between calls.
 */
#include "players/GridColumnRow.h"

#include "common/ColumnInfo.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"

#include <iterator>

namespace {

constexpr int32_t nullColWidth = 795;

struct FixedFormat {
    const char* fieldName;
    const char* format;
};
constexpr FixedFormat fixedFormats[] = {{"ADP", "#.##"}, {"BB/9", "#.#"}, {"K/9", "#.#"}};

// By GridColumnRow::Field.
const char* const fieldNames[] = {"databaseName", "editable", "saveAfterCalc", "colId",   "colName",
                                  "colKey",       "viewName", "defaultColWidth", "toolTip", "colFormat",
                                  "colType",      "system",   "visible"};

}  // namespace

GridColumnRow::GridColumnRow(const db::Recordset& rows) : rows_(rows)
{
    // Fields are matched to names by position, so a name missing from the list stops the build
    // here; a wrong order does not.
    static_assert(std::size(fieldNames) == fieldCount);
    for (int k = 0; k < fieldCount; ++k)
        index_[k] = rows.FieldIndex(QLatin1String(fieldNames[k]));
}

void GridColumnRow::Fill(ColumnInfo& info) const
{
    // A negative position means the constructor did not find the field; the look-up by name then
    // meets the recordset's own handling of it.
    const auto value = [this](Field field) {
        const int32_t k = index_[field];
        return k >= 0 ? rows_[k] : rows_[QLatin1String(fieldNames[field])];
    };
    const QString name = rt::CStr(value(databaseName));
    info.setDbFieldName(name);
    info.setDatabaseName(name);
    info.setEditable(rt::CBool(value(editable)));
    info.setSaveAfterCalc(rt::CBool(value(saveAfterCalc)));
    info.setColId(rt::CInt(value(colId)));
    info.setFieldName(rt::CStr(value(colName)));
    info.setColKey(rt::CStr(value(colKey)));
    info.setViewName(rt::CStr(value(viewName)));

    const rt::Variant width = value(defaultColWidth);
    info.setDefaultColWidth(width.isNull() ? nullColWidth : rt::CLng(width));
    const rt::Variant tip = value(toolTip);
    if (!tip.isNull())
        info.setToolTip(rt::CStr(tip));
    const rt::Variant format = value(colFormat);
    if (!format.isNull())
        info.setFormat(rt::CStr(format));
    // This compares the field name set from colName above and runs after the row's colFormat, so
    // that the fixed format wins.
    for (const FixedFormat& fixed : fixedFormats) {
        if (info.fieldName() == QLatin1String(fixed.fieldName))
            info.setFormat(QString::fromLatin1(fixed.format));
    }
    const rt::Variant type = value(colType);
    info.setColType(type.isNull() ? QString() : rt::CStr(type));

    info.setSystemCol(rt::CBool(value(system)));
    const bool shown = rt::CBool(value(visible));
    info.setVisible(shown);
    info.setVisibleInView(shown);
    // Visible in view keeps the row's value; only the other two flags are forced.
    if (info.fieldName() == QLatin1String("List")) {
        info.setSystemCol(true);
        info.setVisible(false);
    }
}
