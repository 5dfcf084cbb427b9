/*
 * Finds players across up to ten player tables and shows their status in small player grids;
 * keeper totals and the league template are built beside that. A look-up takes two steps: a shared
 * map gives the player type for an id, and that type's table gives the record, the player's fixed
 * index in it. Grid formatting and keeper sums both start from this look-up, so the map must be
 * filled as tables are read; an id missing there counts as a player no table holds.
 */
#include "players/PlayerModule.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "platform/database/Transaction.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/FlagColors.h"
#include "players/InSeasonModule.h"
#include "players/PlayerS.h"

std::array<std::unique_ptr<PlayerS>, 10> gPlayerTables;
int16_t gPlayerTypeCount = 0;
kv::FastDicPtr gPlayerTypeMap;
bool gSearchHideDrafted = true;
bool gListHideDrafted = true;

namespace PlayerModule {

namespace {

struct StatusRule {
    const char* flagColumn;  // nullptr: the keeper test
    const char* picture;
    grid::OleColor color;
};

// The first rule that holds gives the name its icon and colour.
const StatusRule statusRules[] = {
    {nullptr, "imgKeeper", grid::colorBlack},
    {"injuryRisk", "imgInjury", gInjuryColor},
    {"wishList", "imgIdea", grid::colorBlack},
    {"rookie", "imgRookie", gRookieColor},
    {"avoid", "imgAvoid", gAvoidColor},
    {"higherThanConsensus", "imgUp", gHigherColor},
    {"lessThanConsensus", "imgDown", gLowerColor},
};

struct PositionColor {
    const char* position;
    grid::OleColor color;
};

const PositionColor positionColors[] = {
    {"WR", grid::Rgb(102, 0, 204)}, {"RB", grid::Rgb(0, 0, 255)}, {"TE", grid::Rgb(165, 42, 42)}, {"K", grid::Rgb(102, 102, 102)},
};

// Whether the row is the player's; a row without an id (a list not filled yet) is nobody's.
bool isPlayersRow(const grid::GridModel& grid, int row, int32_t playerId)
{
    // The id is compared as a number, not as text; a cell that gives no number leaves the optional
    // empty and the test false.
    const std::optional<double> id = rt::ParseNumber(grid.TextMatrix(row, grid.ColIndex(QStringLiteral("playerId"))));
    return id && *id == playerId;
}

}  // namespace

bool IsDummyPlayerId(int32_t playerId)
{
    // The band is half open: in football 59999 is still inside and 60000 is outside.
    const int32_t first = Edition::IsBaseball() ? 30000 : 50000;
    return playerId >= first && playerId < first + 10000;
}

// Starts an empty map. Types recorded before are forgotten, and look-ups give -1 until the players
// are recorded again.
void CreatePlayerTypeMap()
{
    gPlayerTypeMap = kv::FastDicPtr::Create();
}

void SetPlayerTypeIndex(int32_t playerId, int32_t playerType)
{
    if (!gPlayerTypeMap)
        CreatePlayerTypeMap();
    const rt::Variant id(playerId);
    // The earlier entry goes first, so an id recorded as type 1 and then as type 4 ends up as 4.
    if (gPlayerTypeMap.Exists(id))
        gPlayerTypeMap.Remove(id);
    gPlayerTypeMap.Add(id, rt::Variant(playerType));
}

int32_t GetPlayerTypeIndex(int32_t playerId)
{
    if (!gPlayerTypeMap)
        return -1;
    // A missing id comes back as an empty variant and becomes -1, which must stay distinct from 0,
    // a real type.
    const rt::Variant type = gPlayerTypeMap.Item(rt::Variant(playerId));
    return type.isEmpty() ? -1 : rt::CLng(type);
}

PlayerS& PlayerTable(int32_t playerType)
{
    // at() checks the index against the ten slots. A negative type turns into a huge size_t and
    // throws too, so GetPlayerLocation tests for -1 before it comes here.
    auto& slot = gPlayerTables.at(size_t(playerType));
    if (!slot)
        slot = std::make_unique<PlayerS>();
    return *slot;
}

void LocatePlayerRow(int32_t playerId, QString& position, int32_t& record)
{
    int32_t playerType = -1;
    GetPlayerLocation(playerId, playerType, position, record);
}

void GetPlayerLocation(int32_t playerId, int32_t& playerType, QString& position, int32_t& record)
{
    playerType = GetPlayerTypeIndex(playerId);
    // The outputs are reset before the first return, so a caller that reuses its variables does
    // not see the last player's values.
    record = -1;
    position.clear();
    if (playerType < 0)
        return;
    const PlayerS& table = PlayerTable(playerType);
    // The map can name a type whose table no longer holds the player, for instance after a reload;
    // the record is then -1 although the type is given.
    record = table.PlayerIdToRow(playerId);
    if (record >= 0)
        position = table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("POS")));
}

int32_t FindPlayerRowByName(const QString& name)
{
    for (int32_t t = 0; t < gPlayerTypeCount; ++t) {
        const PlayerS& table = PlayerTable(t);
        const int32_t column = table.ColIndex(QStringLiteral("PLAYER"));
        if (column < 0)
            continue;
        // TextMatrix counts displayed rows from 1, so the result follows the table's current sort
        // order and goes stale when the table is sorted again.
        for (int32_t row = 1; row <= table.rows(); ++row) {
            if (table.TextMatrix(row, column) == name)
                return row;
        }
    }
    return -1;
}

void FormatPlayerInGrid(grid::GridModel& grid, const QString& gridName, int32_t playerId)
{
    // Row 0 holds the headings. The search stops at the first match, so a player listed twice gets
    // his first row formatted.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (isPlayersRow(grid, row, playerId)) {
            FormatPlayerGridRow(grid, gridName, playerId, row);
            return;
        }
    }
}

void FormatPlayerGridRow(grid::GridModel& grid, const QString& gridName, int32_t playerId, int32_t row)
{
    QString position;
    int32_t record = -1;
    int32_t playerType = -1;
    GetPlayerLocation(playerId, playerType, position, record);
    if (!isPlayersRow(grid, row, playerId))
        return;
    // A player no table holds has nothing to show.
    if (record < 0)
        return;
    const PlayerS& table = PlayerTable(playerType);
    const int playerCol = grid.ColIndex(QStringLiteral("PLAYER"));
    const int posCol = grid.ColIndex(QStringLiteral("POS"));
    // gColumnIndexes is a global, so it is set for this player's table right before POS is read
    // from it.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    position = table.TextMatrixRawRow(record, gColumnIndexes.POS);

    const auto flagSet = [&](const char* name) {
        const int32_t column = table.ColIndex(QLatin1String(name));
        // The flag must be exactly the text "1"; an absent column, an empty cell or "True" leaves
        // it off.
        return column >= 0 && table.TextMatrixRawRow(record, column) == QLatin1String("1");
    };
    QString picture;
    grid::OleColor color = grid::Rgb(0, 0, 0);
    // With injuryRisk and rookie both "1" the loop stops at injuryRisk, and the name gets
    // imgInjury and gInjuryColor. When no rule holds, black and an empty picture are still written
    // below, which removes the icon of a status since cleared.
    for (const StatusRule& rule : statusRules) {
        if (rule.flagColumn ? flagSet(rule.flagColumn) : League().isKeeper(playerId)) {
            picture = QLatin1String(rule.picture);
            color = rule.color;
            break;
        }
    }
    grid.SetCell(grid::CellSetting::ForeColor, row, playerCol, rt::Variant(int32_t(color)));
    grid.SetCell(grid::CellSetting::PictureAlignment, row, playerCol, rt::Variant(int32_t(1)));
    grid.SetCell(grid::CellSetting::Picture, row, playerCol, rt::Variant(picture));
    grid.SetCell(grid::CellSetting::FontBold, row, playerCol, rt::Variant(true));
    grid.SetIsSelected(row, false);
    grid.SetTextMatrix(row, posCol, position);

    const int32_t draftedCol = table.GetDraftedCol();
    // A drafted cell holds a team number such as "3". Column 0 stands for a table without the
    // column, hence the test for an index above 0.
    const bool drafted = draftedCol > 0 && rt::IsNumeric(rt::Variant(table.TextMatrixRawRow(record, draftedCol)));
    const QString name = gridName.toLower();
    // The pane fgright hides drafted players whatever the settings say; the search and list panes
    // each add their own switch to the common one.
    const bool hideMode = name == QLatin1String("fgright") || DraftModule::GetHideDrafted() ||
                          (name == QLatin1String("fgsearch") && gSearchHideDrafted) ||
                          (name == QLatin1String("fglist") && gListHideDrafted);
    if (hideMode) {
        // Passing the flag itself hides a drafted row and also shows it again once the player is
        // no longer drafted.
        grid.SetRowHidden(row, drafted);
        return;
    }
    grid.Select(row, 0, row, grid.Cols() - 1);
    grid.SetCell(grid::CellSetting::FontStrikethru, row, 0, row, grid.Cols() - 1, rt::Variant(drafted));
}

// The cell text must equal a list entry: "RB" turns blue, while "QB" or a combined text such as
// "RB,WR" is set to black, replacing the colour of an earlier value.
void SetPositionCellColor(grid::GridModel& grid, int32_t row, int32_t column)
{
    const QString position = grid.TextMatrix(row, column);
    grid::OleColor color = grid::Rgb(0, 0, 0);
    for (const PositionColor& entry : positionColors) {
        if (position == QLatin1String(entry.position))
            color = entry.color;
    }
    grid.SetCell(grid::CellSetting::ForeColor, row, column, rt::Variant(int32_t(color)));
}

void SetPositionCellColorBB(grid::GridModel& /*grid*/, int32_t /*row*/, int32_t /*column*/) {}

// Both totals start from zero, whatever the caller passed in. Two keepers costing 12 and 5, the
// first with "EAV$" 18 and the second in no table, give 17 spent and 18 in value.
void GetKeeperValues(const LeagueInfo& league, double& amountSpent, double& fairMarketValue)
{
    amountSpent = 0;
    fairMarketValue = 0;
    for (const auto& pick : league.GetDraftOrder()) {
        if (!pick || pick->KeeperId <= 0)
            continue;
        amountSpent += pick->KeeperCost;
        int32_t playerType = -1;
        int32_t record = -1;
        QString position;
        GetPlayerLocation(pick->KeeperId, playerType, position, record);
        if (record < 0)
            continue;
        const PlayerS& table = PlayerTable(playerType);
        // Keepers can come from different tables, so the column positions are worked out again for
        // each one found.
        InSeasonModule::SetColumnIndexes(table, gStatPeriod);
        const int32_t column = InSeasonModule::GetColumnIndex(table, QStringLiteral("EAV$"), gStatPeriod);
        fairMarketValue += rt::CDbl(rt::Variant(table.TextMatrixRawRow(record, column)));
    }
}

// The database check comes first, then the two questions, then the deletion and last the copies,
// so leaving at a check or a question changes nothing. An absent askName counts as an empty name.
void CreateLeagueTemplate(const std::function<QString(const QString& prompt, const QString& title)>& askName)
{
    if (AppDefaults().leagueName().compare(Shared::ProgramTitle, Qt::CaseInsensitive) != 0) {
        Shared::ShowMessage(QStringLiteral("You can only create templates in the Quorvantel database, please restart "
                                           "using Quorvantel League"));
        return;
    }
    const int16_t answer =
        Shared::ShowMessage(QStringLiteral("Creating new league templates renders all your Leagues obsolete.  By choosing "
                                           "OK all your current leagues will be deleted\r\n\r\nProceed with New League "
                                           "Template and Deleteing all your Leagues?"),
                            Shared::vbYesNo, Shared::ProgramTitle, {}, 0, Shared::vbQuestion);
    if (answer != Shared::vbYes)
        return;
    const QString name = askName ? askName(QStringLiteral("Please enter a name for the template as it will appear in "
                                                          "the New League screen drop down"),
                                           QStringLiteral("Admin Function"))
                                 : QString();
    if (name.isEmpty())
        return;
    try {
        gFileSystem.DeleteLeagueFiles(gLeaguesFolder);
    } catch (const std::exception&) {
        // A league that cannot be deleted stays; the template is made all the same.
    }
    const QString sport = Edition::IsBaseball() ? QStringLiteral("baseball") : QStringLiteral("football");
    const QString code = Edition::SportCode();
    // The name is data: a bound value in the rows, a quoted identifier in the table names.
    db::Database& db = GenericDb::Opened(gLeagueDb);
    try {
        db::Transaction transaction(db);
        QStringList columns;
        for (const db::Database::FieldInfo& field : db.Fields(QStringLiteral("LeagueTemplates")))
            columns << field.name;
        // parameterName is not among the columns added, so the table must already have it for the
        // insert below.
        for (const char* column : {"sport", "templateName", "sourceTable", "destinationTable"})
            if (!columns.contains(QLatin1String(column), Qt::CaseInsensitive))
                db.Execute(QStringLiteral("alter table LeagueTemplates add column ") + QLatin1String(column) + QStringLiteral(" TEXT"));
        // Counted before the loop, since the loop inserts rows with this sport and name and would
        // make the second kind look known.
        const bool known = rt::CLng(GenericDb::QueryValueOrEmpty(
                               gLeagueDb, QStringLiteral("select count(*) from LeagueTemplates where sport=? and templateName=?"),
                               {sport, name})) > 0;
        // For the name Deep the copies are called "TemplateDeep", then the sport code, then the
        // kind. In the row, sourceTable is the template copy and destinationTable the league's own
        // table, the reverse of the copying done here.
        for (const char* kind : {"PositionParameters", "ScoringParameters", "LeagueParameters"}) {
            const QString source = QStringLiteral("Template") + name + code + QLatin1String(kind);
            const QString destination = code + QLatin1String(kind);
            // The rows of a known name already point at these tables, so just the copy is dropped
            // and made anew. For a new name nothing is dropped: a table already called so makes
            // the create fail and ends the run with the message.
            if (known)
                db.Execute(QStringLiteral("drop table if exists ") + db::QuoteName(source));
            else
                db.Execute(QStringLiteral("insert into LeagueTemplates (parameterName, sport, templateName, sourceTable, "
                                          "destinationTable) values (?, ?, ?, ?, ?)"),
                           {source, sport, name, source, destination});
            db.Execute(QStringLiteral("create table ") + db::QuoteName(source) + QStringLiteral(" as select * from ") +
                       destination);
        }
        transaction.Commit();
    } catch (const std::exception& error) {
        Shared::ShowMessage(QStringLiteral("The template could not be created: ") + QString::fromUtf8(error.what()));
    }
}

}  // namespace PlayerModule
