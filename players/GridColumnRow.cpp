#include "players/GridColumnRow.h"

#include "common/ColumnInfo.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"

namespace GridColumnRow {

namespace {

constexpr int32_t nullColWidth = 795;

struct FixedFormat {
    const char* fieldName;
    const char* format;
};
constexpr FixedFormat fixedFormats[] = {{"ADP", "#.##"}, {"BB/9", "#.#"}, {"K/9", "#.#"}};

}  // namespace

void Fill(ColumnInfo& info, const db::Recordset& row)
{
    const QString databaseName = rt::CStr(row[QStringLiteral("databaseName")]);
    info.setDbFieldName(databaseName);
    info.setDatabaseName(databaseName);
    info.setEditable(rt::CBool(row[QStringLiteral("editable")]));
    info.setSaveAfterCalc(rt::CBool(row[QStringLiteral("saveAfterCalc")]));
    info.setColId(rt::CInt(row[QStringLiteral("colId")]));
    info.setFieldName(rt::CStr(row[QStringLiteral("colName")]));
    info.setColKey(rt::CStr(row[QStringLiteral("colKey")]));
    info.setViewName(rt::CStr(row[QStringLiteral("viewName")]));

    const rt::Variant width = row[QStringLiteral("defaultColWidth")];
    info.setDefaultColWidth(width.isNull() ? nullColWidth : rt::CLng(width));
    const rt::Variant toolTip = row[QStringLiteral("toolTip")];
    if (!toolTip.isNull())
        info.setToolTip(rt::CStr(toolTip));
    const rt::Variant format = row[QStringLiteral("colFormat")];
    if (!format.isNull())
        info.setFormat(rt::CStr(format));
    for (const FixedFormat& fixed : fixedFormats) {
        if (info.fieldName() == QLatin1String(fixed.fieldName))
            info.setFormat(QString::fromLatin1(fixed.format));
    }
    const rt::Variant colType = row[QStringLiteral("colType")];
    info.setColType(colType.isNull() ? QString() : rt::CStr(colType));

    info.setSystemCol(rt::CBool(row[QStringLiteral("system")]));
    const bool visible = rt::CBool(row[QStringLiteral("visible")]);
    info.setVisible(visible);
    info.setVisibleInView(visible);
    if (info.fieldName() == QLatin1String("List")) {
        info.setSystemCol(true);
        info.setVisible(false);
    }
}

}  // namespace GridColumnRow
