#include "players/PlayerTableLoader.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/GridColumnRow.h"
#include "players/PlayerModule.h"
#include "players/PlayerRosters.h"
#include "players/PlayerS.h"
#include "players/PlayerSelectItem.h"

#include <QHash>

#include <memory>
#include <optional>

namespace {

const QString preseasonViews = QStringLiteral("('Ids', 'Preseason', 'Any', 'Any1', 'Any2' )");
const QString inSeasonFirstViews = QStringLiteral("('Ids', 'Preseason', 'Any1' ) ");
const QString inSeasonSecondViews = QStringLiteral("('Ids', 'Any2','AnyInseason', '7 Day', '30 Day', 'YTD') ");

void trace(const QString& text)
{
    if (gDebugBoxes)
        Messages().SystemMessage(text, QString());
}

void traceWord(const char* word)
{
    if (gDebugWord == QLatin1String(word))
        Messages().SystemMessage(gDebugWord, QString());
}

// The recordset's lookup ignores letter case; the loader's field names must match exactly.
int32_t RecordsetFieldIndex(const db::Recordset& rs, const QString& name)
{
    for (int k = 0; k < rs.FieldCount(); ++k) {
        if (rs.Fields(k).Name() == name)
            return k;
    }
    return -1;
}

}  // namespace

void PlayerTableLoader::ReadData(const QString& playerType, int32_t /*statPeriod*/)
{
    // The type goes into SQL text and the type map as a number, so only a decimal index passes.
    bool isNumber = false;
    const int32_t type = playerType.trimmed().toInt(&isNumber);
    if (!isNumber)
        rt::Raise(rt::errTypeMismatch, {}, QStringLiteral("PlayerTableLoader"));
    loadTypes({&table_}, type);
}

void PlayerTableLoader::ReadTables(const std::vector<PlayerS*>& tables)
{
    loadTypes(tables, 0);
}

void PlayerTableLoader::loadTypes(const std::vector<PlayerS*>& tables, int32_t firstType)
{
    const int32_t count = int32_t(tables.size());
    std::vector<PassColumns> columns;
    for (const QString& views : PassViews())
        columns.push_back(ReadColumns(views, firstType, count));
    PlayerSchema& schema = PlayerTables();
    for (int32_t k = 0; k < count; ++k) {
        std::vector<const std::vector<ColumnInfo>*> passes;
        for (const PassColumns& pass : columns)
            passes.push_back(&pass[size_t(k)]);
        PlayerTableLoader(*tables[size_t(k)]).Load(firstType + k, passes, schema);
    }
    ShowRefusedColumns(schema);
}

std::vector<QString> PlayerTableLoader::PassViews()
{
    if (League().InSeason() != 0)
        return {inSeasonFirstViews, inSeasonSecondViews};
    return {preseasonViews};
}

void PlayerTableLoader::Load(int32_t playerType, const std::vector<const std::vector<ColumnInfo>*>& passes,
                             PlayerSchema& schema)
{
    playerType_ = playerType;
    table_.BeginLoad(QString::number(playerType_));
    columnStart_ = 0;
    for (const std::vector<ColumnInfo>* columns : passes)
        ReadView(*columns, schema);
    if (table_.EndLoad()) {
        Messages().SystemMessage(QStringLiteral("Your setup excluded all teams and all players, review your league "
                                                "and team exclusions in setup and try again"),
                                 QString());
    }
    PlayerRosters::ReadRosters(table_);
}

PlayerTableLoader::PassColumns PlayerTableLoader::ReadColumns(const QString& viewList, int32_t firstType, int32_t typeCount)
{
    trace(QStringLiteral("sql2"));
    const QString gridColumns = Edition::SportCode() + gGridColumnsTable;
    // Ties of sortOrder keep the order of the table's unique index on (positionCategoryId,
    // fantasySystem, colKey), which a query of one type walks before it sorts.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select * from ") + gridColumns + QStringLiteral(" where positionCategoryId >= ? AND positionCategoryId < ? AND ") +
            gridColumns + QStringLiteral(".fantasySystem=? AND viewName in ") + viewList +
            QStringLiteral("  order by positionCategoryId, sortOrder, colKey"),
        {rt::Variant(firstType), rt::Variant(firstType + typeCount),
         rt::Variant(rt::CStr(League().val(QStringLiteral("fantasySystem"))))});
    traceWord("5");
    PassColumns columns(static_cast<size_t>(typeCount));
    const GridColumnRow row(rs);
    const int32_t typeField = rs.FieldIndex(QStringLiteral("positionCategoryId"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t type = rt::CLng(typeField >= 0 ? rs[typeField] : rs[QStringLiteral("positionCategoryId")]);
        ColumnInfo& info = columns[size_t(type - firstType)].emplace_back();
        row.Fill(info);
    }
    rs.Close();
    return columns;
}

void PlayerTableLoader::ReadView(const std::vector<ColumnInfo>& columns, PlayerSchema& schema)
{
    cells_.clear();
    bool readsPositions = false;
    QStringList items;
    items.reserve(qsizetype(columns.size()));
    for (const ColumnInfo& info : columns) {
        if (gDebugBoxes)
            trace(QStringLiteral("RD: ") + QString::number(table_.cols()));
        const QueryItem item = SelectItem(info.DatabaseName(), info.colKey(), schema);
        items << item.text;
        readsPositions = readsPositions || item.readsPositions;
        const int32_t field = int32_t(items.size()) - 1;
        // A later pass reads the Ids fields again and does not copy them.
        if (info.viewName() == QLatin1String("Ids") && columnStart_ != 0)
            continue;
        table_.AddColumn(info);
        if (info.ColType() == QLatin1String("byeweek"))
            cells_.push_back({field, FieldUse::ByeWeek, {}});
        else if (item.literal)
            cells_.push_back({field, FieldUse::Literal, {}});
        else
            cells_.push_back({field, FieldUse::Copied, {}});
    }
    table_.RecomputeColumns();
    traceWord("6");
    if (columns.empty())
        return;
    ReadPlayers(QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")), readsPositions);
    // The copied fields are exactly the columns this pass added, whether or not any player was
    // read, so a later pass never appends the same columns again.
    columnStart_ = table_.cols();
    traceWord("7");
}

struct PlayerTableLoader::PlayerSchema {
    std::weak_ptr<db::Database> database;
    QString sport;
    int64_t schemaVersion = -1;
    PlayerSelectItem::Catalog tables;
    // By database name; none for a name that is not made of the tables' columns.
    QHash<QString, std::optional<QueryItem>> items;
    // The refused columns (key and database name) the user was told of, and those still to tell.
    QSet<QString> reported;
    QStringList unshown;
};

PlayerTableLoader::PlayerSchema& PlayerTableLoader::PlayerTables()
{
    // Every table's load asks, and reading the schema costs more than a load's own query: the
    // answer is kept for the open league file while its schema stays as it was.
    static PlayerSchema kept;
    const QString& s = Edition::SportCode();
    db::Database& league = GenericDb::Opened(gLeagueDb);
    const int64_t schemaVersion = int64_t(rt::CDbl(GenericDb::QueryValue(gLeagueDb, QStringLiteral("PRAGMA schema_version"))));
    if (kept.database.lock() == gLeagueDb && kept.sport == s && kept.schemaVersion == schemaVersion)
        return kept;

    QStringList names = {s + QStringLiteral("Players"), s + QStringLiteral("Projections"), s + QStringLiteral("Positions"),
                         s + QStringLiteral("Teams"), QStringLiteral("InSeasonRecs"), QStringLiteral("InSeasonCalcs")};
    for (const char* kind : {"InSeasonBatter", "InSeasonPitcher"})
        for (const char* period : {"7", "30", "YTD"})
            names << QLatin1String(kind) + QLatin1String(period);
    PlayerSelectItem::Catalog tables;
    for (const QString& name : names) {
        if (league.TableName(name).isEmpty())
            continue;
        QSet<QString>& columns = tables[name.toLower()];
        for (const db::Database::FieldInfo& field : league.Fields(name))
            columns.insert(field.name.toLower());
    }
    kept = {gLeagueDb, s, schemaVersion, std::move(tables), {}, {}, {}};
    return kept;
}

PlayerTableLoader::QueryItem PlayerTableLoader::SelectItem(const QString& databaseName, const QString& colKey,
                                                           PlayerSchema& schema)
{
    auto item = schema.items.constFind(databaseName);
    if (item == schema.items.constEnd()) {
        std::optional<QueryItem> rebuilt;
        if (std::optional<QString> text = PlayerSelectItem::Rebuilt(databaseName, schema.tables)) {
            const QString positions = Edition::SportCode().toLower() + QStringLiteral("positions");
            rebuilt = QueryItem{*text, PlayerSelectItem::IsLiteral(*text), PlayerSelectItem::ReadsTable(*text, positions, schema.tables)};
        }
        item = schema.items.insert(databaseName, std::move(rebuilt));
    }
    if (*item)
        return **item;
    // The column stays, empty, so that the fields keep their places.
    const QString refused = colKey + QStringLiteral(": \"") + databaseName + u'"';
    if (!schema.reported.contains(refused)) {
        schema.reported.insert(refused);
        schema.unshown << refused;
        Calculations::WriteErrorLog(QStringLiteral("The player column ") + colKey + QStringLiteral(" is left empty: its database name \"") +
                                    databaseName + QStringLiteral("\" is not made of the player tables' columns"));
    }
    return {QStringLiteral("NULL"), true, false};
}

void PlayerTableLoader::ShowRefusedColumns(PlayerSchema& schema)
{
    if (schema.unshown.isEmpty())
        return;
    Messages().SystemMessage(QStringLiteral("These player columns stay empty, because what they read is not made of the "
                                            "player tables' columns:\n") +
                                 schema.unshown.join(u'\n'),
                             QString());
    schema.unshown.clear();
}

QString PlayerTableLoader::JoinText(bool withPositions) const
{
    const QString& s = Edition::SportCode();
    QString join = QStringLiteral(" ((((") + s + QStringLiteral("Players INNER JOIN ") + s + QStringLiteral("Projections ON ") +
                   s + QStringLiteral("Projections.playerId=") + s + QStringLiteral("Players.playerId)");
    if (withPositions) {
        join += QStringLiteral(" INNER JOIN ") + s + QStringLiteral("Positions ON ") + s + QStringLiteral("Positions.[position]=") +
                s + QStringLiteral("Players.[position]");
    }
    join += QStringLiteral(") INNER JOIN ") + s + QStringLiteral("Teams ON (") + s + QStringLiteral("Teams.teamName=") + s +
            QStringLiteral("Players.teamName ))) ");
    const bool inSeason = League().InSeason() > 0;
    if (inSeason && Edition::IsBaseball() && playerType_ <= 1) {
        const QString kind = playerType_ == 0 ? QStringLiteral("InSeasonBatter") : QStringLiteral("InSeasonPitcher");
        for (const char* period : {"7", "30", "YTD"}) {
            const QString table = kind + QLatin1String(period);
            join = QStringLiteral("(") + join + QStringLiteral(" LEFT OUTER JOIN ") + table +
                   QStringLiteral(" on BBPlayers.playerId=") + table + QStringLiteral(".playerId ) ");
        }
    }
    if (inSeason) {
        join = QStringLiteral("(") + join + QStringLiteral(" LEFT OUTER JOIN InSeasonRecs on ") + s +
               QStringLiteral("Players.playerId=InSeasonRecs.playerId ) ");
    }
    return QStringLiteral("(") + join + QStringLiteral(" LEFT OUTER JOIN InSeasonCalcs on ") + s +
           QStringLiteral("Players.playerId=InSeasonCalcs.playerId ) ");
}

void PlayerTableLoader::ReadPlayers(const QString& selectList, bool readsPositions)
{
    const QString& s = Edition::SportCode();
    const kv::FastDicPtr rostered = GenericDb::QueryDictionary(
        gLeagueDb, QStringLiteral("select distinct(playerId), teamId from ") + s + QStringLiteral("Rosters where teamId>=0"));
    const kv::FastDicPtr keepers = League().GetKeepersDict();
    const kv::FastDicPtr excluded = League().excludeTeams();
    const bool baseball = Edition::IsBaseball();
    const QString leagueType = baseball ? rt::CStr(League().val(QStringLiteral("leagueType"))) : QString();
    const bool oneLeague = leagueType == QLatin1String("AL") || leagueType == QLatin1String("NL");

    // The type's players by their ids, found from the type's positions through the players'
    // position index with the join's own comparison, and read in id order (the players table's
    // own, which records and display order follow) with no sort: the join no longer runs over
    // every player of the league for each type.
    const QString typePlayers = QStringLiteral("SELECT ") + s + QStringLiteral("Players.playerId FROM ") + s +
                                QStringLiteral("Positions INNER JOIN ") + s + QStringLiteral("Players ON ") + s +
                                QStringLiteral("Positions.[position]=") + s + QStringLiteral("Players.[position] WHERE ") + s +
                                QStringLiteral("Positions.positionCategoryId=?");
    // Those players are exactly the ones the join with the positions of the type keeps, each with
    // the same values (a position listed twice gives a player twice, in one record): the join
    // stays only for the select items that read a position's columns.
    QString where = s + QStringLiteral("Players.playerId IN (") + typePlayers + u')';
    db::Params params = {rt::Variant(playerType_)};
    if (readsPositions) {
        where = s + QStringLiteral("Positions.positionCategoryId=? AND ") + where;
        params.push_back(rt::Variant(playerType_));
    }
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(selectList + QStringLiteral(" FROM ") + JoinText(readsPositions) +
                                                                      QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY ") +
                                                                      s + QStringLiteral("Players.playerId"),
                                                                  params);
    const int32_t frozenField = RecordsetFieldIndex(rs, QStringLiteral("Frozen"));
    const int32_t frozenCol = table_.GetFrozenCol();
    // The fields by name, found once; a missing one fails on the first row as the lookup does.
    const auto field = [&rs](const QString& name) {
        const int32_t k = rs.FieldIndex(name);
        if (k < 0 && !rs.Eof())
            rs.Fields(name);
        return k;
    };
    const int32_t playerIdField = field(QStringLiteral("playerId"));
    const int32_t leagueField = field(QStringLiteral("league"));
    const int32_t teamNameField = field(QStringLiteral("teamName"));
    // A literal is the same in every row: its value is read once, from the first.
    for (CellSource& cell : cells_) {
        if (cell.use == FieldUse::Literal && !rs.Eof()) {
            cell.literal = rs[cell.field];
            PlayerS::AsReadCell(cell.literal);
        }
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t playerId = rt::CLng(rs[playerIdField]);
        if (table_.PlayerIdToRow(playerId) < 0 && table_.rows() > maxPlayers) {
            const QString message = QStringLiteral("Error in array, too many players: ") + QString::number(maxPlayers) +
                                    QStringLiteral(" contact customer support");
            Calculations::WriteErrorLog(message);
            Messages().SystemMessage(message, QString());
            break;
        }
        if (baseball && !(keepers && keepers.Exists(rt::Variant(playerId))) &&
            !rostered.Exists(rt::Variant(QString::number(playerId)))) {
            if ((oneLeague && leagueType != rt::CStr(rs[leagueField])) ||
                (excluded && excluded.Exists(rt::Variant(rt::CStr(rs[teamNameField]).toUpper()))))
                continue;
        }
        if (table_.rows() % 100 == 0)
            trace(QStringLiteral("reading players"));
        const int32_t record = ReadPlayerRow(rs, playerIdField);
        // Without a "Frozen" column there is nowhere to put the field.
        if (frozenField >= 0 && frozenCol > 0) {
            table_.colInfo(frozenCol).setEditable(true);
            table_.SetTextMatrixRawRow(record, frozenCol,
                                       rt::CStr(rt::Variant(!rs[frozenField].isNull())));
        }
    }
    rs.Close();
}

rt::Variant PlayerTableLoader::uncopiedValue(const CellSource& cell, const db::Recordset& row)
{
    if (cell.use == FieldUse::Literal)
        return cell.literal;
    const rt::Variant byeWeek = row[cell.field];
    return rt::Variant(QStringLiteral("B") + (byeWeek.isNull() ? QString() : rt::CStr(byeWeek)));
}

int32_t PlayerTableLoader::ReadPlayerRow(const db::Recordset& row, int32_t playerIdField)
{
    const int32_t playerId = rt::CLng(row[playerIdField]);
    const int32_t before = table_.rows();
    const int32_t record = table_.AddRecord(playerId);
    if (table_.rows() != before)
        PlayerModule::SetPlayerTypeIndex(playerId, playerType_);
    // Most cells get a value of the kind they held after the last load: read in place.
    table_.StoreReadRow(record, columnStart_, cells_.size(), [&](size_t k, rt::Variant& value) {
        const CellSource& cell = cells_[k];
        if (cell.use == FieldUse::Copied)
            row.ReadInto(cell.field, value);
        else
            value = uncopiedValue(cell, row);
        PlayerS::AsReadCell(value);
    });
    if (table_.GetFrozenCol() > 0)
        table_.StoreReadValue(record, table_.GetFrozenCol(), rt::Variant(false));
    if (table_.GetDraftedCol() > 0)
        table_.StoreReadValue(record, table_.GetDraftedCol(), rt::Variant(QString()));
    return record;
}
