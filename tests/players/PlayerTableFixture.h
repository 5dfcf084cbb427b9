#pragma once

#include "collections/DicComponent.h"
#include "common/ColumnInfo.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerS.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

// A player table filled the way the loader fills one: columns in order, then one record per row
// of cell values, the player id in the column named "playerId".
struct PlayerColumn {
    const char* fieldName;
    const char* colKey = nullptr;  // the field name when not given
    const char* format = "";
    bool editable = false;
};

inline ColumnInfo MakeColumn(const PlayerColumn& c)
{
    ColumnInfo info;
    info.setFieldName(QString::fromUtf8(c.fieldName));
    info.setColKey(QString::fromUtf8(c.colKey ? c.colKey : c.fieldName));
    info.setFormat(QString::fromUtf8(c.format));
    info.setEditable(c.editable);
    info.setVisible(true);
    return info;
}

inline std::unique_ptr<PlayerS> MakePlayerTable(const char* playerType, std::initializer_list<PlayerColumn> columns,
                                                std::initializer_list<std::initializer_list<rt::Variant>> rows)
{
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    auto table = std::make_unique<PlayerS>();
    table->BeginLoad(QString::fromLatin1(playerType));
    for (const PlayerColumn& c : columns)
        table->AddColumn(MakeColumn(c));
    const int32_t idCol = table->ColIndex(QStringLiteral("playerId"));
    int32_t fallbackId = 1;
    for (const auto& row : rows) {
        const rt::Variant* cells = row.begin();
        const int32_t id = idCol >= 0 ? rt::CLng(cells[idCol]) : fallbackId++;
        const int32_t record = table->AddRecord(id);
        int32_t column = 0;
        for (const rt::Variant& value : row)
            table->StoreReadValue(record, column++, value);
    }
    return table;
}
