/*
 * Builds the menu for one player as a tree of plain entries, has the popup show it and carries out
 * the chosen entry. Each button carries its kind, id and parameter, so the command can run without
 * looking at how the menu was built. Draft and move entries come from the open slots the draft
 * module reports for a team: no slot gives no entry, one slot a button, several a submenu. Team
 * captions come from a shared map read from the roster board's header, which has to be filled
 * before team entries are added.
 */
#include "playermenu/PlayerPopupMenu.h"

#include "common/Edition.h"
#include "common/ProcessingModule.h"
#include "common/ProgramOptions.h"
#include "common/Shared.h"
#include "draft/DraftChoices.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/DraftWindows.h"
#include "draft/GuiHelper.h"
#include "draft/PlayerFlagToggle.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/SlotFinder.h"
#include "gridui/QuickDraft.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "league/TeamClass.h"
#include "link/Comm.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "playermenu/PlayerMenuOwner.h"
#include "playermenu/PlayerMenuPopup.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <map>

namespace GuiHelper {

namespace {

using Kind = PlayerMenuEntry::Kind;
using Type = PlayerMenuEntry::Type;

constexpr int32_t idRenameTeam = 191;
constexpr int32_t idQuickDraft = 5001;
constexpr int32_t idRevert = 5003;
constexpr int32_t idMove = 5009;
constexpr int32_t idUndraft = 5011;
constexpr int32_t idLocate = 5013;
constexpr int32_t idLabel = -1;
constexpr int32_t questionIcon = 32;

// The id goes to TogglePlayerFlag when the entry is chosen; the column names the cell of the
// player table that decides the tick.
struct Flag {
    const char* caption;
    int32_t id;
    const char* column;
};
// The entries appear in the menu in this order, and the first one begins a group.
constexpr Flag flags[] = {
    {"&Wish List", 5010, "wishList"},
    {"&Injury Prone", 5012, "injuryRisk"},
    {"&Avoid", 5005, "avoid"},
    {"&Rookie", 5006, "rookie"},
    {"&Higher Than Consensus", 5007, "higherThanConsensus"},
    {"Less Than &Consensus", 5008, "lessThanConsensus"},
};

// The team names of the roster board's header, by team number; refreshed with every menu while
// the board exists.
std::map<int32_t, QString> gMenuTeamNames;

// The reference points into the menu's vector, and the next entry added to the same menu may
// invalidate it. Set further fields right away; adding to the entry's own sub-entries is fine, as
// that is another vector.
PlayerMenuEntry& add(PlayerMenu& menu, Type type, Kind kind, int32_t id, const QString& caption,
                     const QString& parameter = {}, bool beginGroup = false)
{
    PlayerMenuEntry entry;
    entry.type = type;
    entry.kind = kind;
    entry.id = id;
    entry.caption = caption;
    entry.parameter = parameter;
    entry.beginGroup = beginGroup;
    menu.push_back(std::move(entry));
    return menu.back();
}

// Takes each team's name from row 0 at its player column. Without a board it returns before
// clearing, so the names read last remain. A team whose column lies beyond the grid gets no name.
void readBoardTeamNames()
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return;
    gMenuTeamNames.clear();
    for (const TeamRef& team : League().GetFantasyTeams()) {
        const int32_t col = DraftModule::GetRosterCol(team->Number(), DraftModule::fieldPlayer);
        if (col < board->Cols())
            gMenuTeamNames[team->Number()] = board->TextMatrix(0, col);
    }
}

QString teamName(int32_t teamNumber)
{
    const auto name = gMenuTeamNames.find(teamNumber);
    return name == gMenuTeamNames.end() ? QString() : name->second;
}

// -1 when no team has the id.
int16_t teamNumberOf(int16_t teamId)
{
    const TeamRef team = League().TeamFromTeamId(teamId);
    return team ? team->Number() : int16_t(-1);
}

// A column the table does not have reads as an empty text, which isTrue and flagSet both take as
// not set.
QString cellOf(const PlayerS& table, int32_t record, const char* column)
{
    const int32_t col = table.ColIndex(QString::fromLatin1(column));
    return col >= 0 ? table.TextMatrixRawRow(record, col) : QString();
}

// Accepts the word in any case or any number but zero, so "-1" is true here, whereas flagSet wants
// a number above zero.
bool isTrue(const QString& text)
{
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           (rt::IsNumeric(rt::Variant(text)) && !text.isEmpty() && rt::CDbl(rt::Variant(text)) != 0);
}

bool flagSet(const QString& text)
{
    return !text.isEmpty() && rt::IsNumeric(rt::Variant(text)) && rt::CDbl(rt::Variant(text)) > 0;
}

// The forced position fills the fifth field of a draft choice, and is a fifth field of a move.
QString withForcedPosition(const QString& payload, const QString& position)
{
    // The split keeps empty fields, so an empty fifth field is overwritten in place: "a|b|c|d|"
    // with "QB" gives "a|b|c|d|QB", and so does "a|b|c|d".
    QStringList fields = payload.split(QChar('|'));
    if (fields.size() >= 5)
        fields[4] = position;
    else
        fields.append(position);
    return fields.join(QChar('|'));
}

QString liveDraftMessage()
{
    return QStringLiteral("Your draft is currently in progress.  Make all draft choices on ") + Comm::FantasySiteAddress() +
           QStringLiteral("\nExit the YAHOO link to manually draft");
}

// The hourglass for the length of a pick, also when it fails.
class BusyPointerScope {
public:
    explicit BusyPointerScope(PlayerMenuOwner& owner) : owner_(owner) { owner_.SetBusyPointer(true); }
    ~BusyPointerScope() { owner_.SetBusyPointer(false); }
    // A copy would restore the pointer when it ends, while the pick is still running.
    BusyPointerScope(const BusyPointerScope&) = delete;
    BusyPointerScope& operator=(const BusyPointerScope&) = delete;

private:
    PlayerMenuOwner& owner_;
};

}  // namespace

// In baseball the type number decides: 0 gets the fielding positions, any other the pitching ones.
// Otherwise the position code decides and the number is ignored. The order here is the order of
// the buttons in the reserve submenu.
QStringList PositionsForPlayerType(int16_t playerType, const QString& positionCode)
{
    if (Edition::IsBaseball())
        return playerType != 0 ? QStringList{"P", "RP"} : QStringList{"1B", "2B", "SS", "3B", "OF", "C"};
    if (DraftModule::IsOffensePosition(positionCode))
        return {"QB", "RB", "WR", "TE", "K"};
    return {"Team D", "DB", "DL", "LB"};
}

// Adds one button, or for a reserve slot with gShowReserves on, a submenu with a button for each
// position the player could be held at. The returned reference lasts until the next entry is added
// to the same list.
PlayerMenuEntry& AddDraftToTeamItem(PlayerMenu& entries, int32_t playerId, Kind kind, int32_t commandId,
                                    const QString& captionBase, const QString& slot, const QString& payload,
                                    const QString& description)
{
    const bool reserve = slot == QLatin1String("Reserve");
    // A team name gets the slot appended, as in "Team A (as QB)"; the base "Reserve" stands alone,
    // since it already names the slot.
    const QString caption =
        captionBase == QLatin1String("Reserve") ? captionBase : captionBase + QStringLiteral(" (as ") + slot + ")";
    if (!reserve || !gShowReserves) {
        PlayerMenuEntry& entry = add(entries, Type::Button, kind, commandId, caption, payload);
        entry.description = description;
        return entry;
    }
    PlayerMenuEntry& sub = add(entries, Type::SubMenu, Kind::None, 0, caption);
    sub.description = description;
    const int16_t playerType = int16_t(PlayerModule::GetPlayerTypeIndex(playerId));
    const QString typeCode = Converters::PositionFromPlayerType(playerType);
    for (const QString& position : PositionsForPlayerType(playerType, typeCode)) {
        QString positionCaption = Converters::PositionLongName(position);
        // The star marks the player's own position.
        if (position == typeCode)
            positionCaption += QStringLiteral(" *");
        // The buttons differ only in the position written into their payload; kind and command id
        // are the same for all.
        add(sub.entries, Type::Button, kind, commandId, positionCaption, withForcedPosition(payload, position));
    }
    return sub;
}

// Offers the player's open slots on one team, for a draft when fromTeam is -1 and for a move from
// that team otherwise.
void AddTeamPositionItems(PlayerMenu& holder, int16_t teamId, int32_t playerId, const QString& position,
                          const QString& description, int32_t fromTeam)
{
    const int16_t teamNumber = teamNumberOf(teamId);
    const DraftModule::OpenSlotChoices open =
        DraftModule::GetOpenSlotChoices(fromTeam, teamNumber, position, QString::number(playerId),
                                        Converters::PlayerTypeFromPosition(position), QString());
    const bool move = fromTeam != -1;
    const Kind kind = move ? Kind::Move : Kind::Draft;
    // A draft entry carries the team's id as its command id, a move the fixed one; the kind keeps
    // the two apart.
    const int32_t commandId = move ? idMove : teamId;
    const QString name = teamName(teamNumber);
    // A team with no open slot for the player is left out of the menu.
    if (open.choices.isEmpty())
        return;
    // A single open slot needs no submenu, so the team's entry itself makes the pick.
    if (open.choices.size() == 1) {
        const QString& choice = open.choices.first();
        AddDraftToTeamItem(holder, playerId, kind, commandId, name, DraftModule::SlotFromChoice(choice), choice,
                           description);
        return;
    }
    PlayerMenuEntry& sub = add(holder, Type::SubMenu, Kind::None, 0, name);
    sub.description = description;
    for (const QString& choice : open.choices) {
        const QString slot = DraftModule::SlotFromChoice(choice);
        QString caption = Converters::PositionLongName(slot);
        if (slot == position)
            caption += QStringLiteral(" *");
        // Inside the team's submenu the caption serves as base and as slot, so the entry reads
        // just "Reserve" and can still open into positions.
        if (caption == QLatin1String("Reserve"))
            AddDraftToTeamItem(sub.entries, playerId, kind, commandId, caption, caption, choice, QString());
        else
            add(sub.entries, Type::Button, kind, commandId, caption, choice);
    }
}

// Adds the teams an undrafted player can go to. Normally that is the team on the clock followed by
// all teams; with quick draft on it is at most the team of the next open pick and the user's own
// team.
void AddDraftTargetItems(PlayerMenu& holder, int32_t playerId, const QString& position)
{
    const LeagueInfo& league = League();
    const QString slotLabel =
        !Edition::IsBaseball() && position == QLatin1String("D") ? QStringLiteral("Team D") : position;
    // The stored draft position counts from 1 and the pick list from 0, so position 1 starts the
    // search at index 0.
    const int16_t start = int16_t(rt::CLng(league.val(QStringLiteral("draftPosition"))) - 1);
    const int16_t next = DraftModule::GetNextOpenPick(start, gQuickDraft);
    const std::vector<DraftPickRef> picks = league.GetDraftOrder();
    // No open pick is left, so there is no team to offer.
    if (next < 0 || next >= int16_t(picks.size()))
        return;
    const int16_t clockTeamId = int16_t(picks[size_t(next)]->teamId);
    const int16_t clockNumber = teamNumberOf(clockTeamId);
    const std::optional<int16_t> mine = league.GetMyTeamNumber();
    const int16_t myTeamId = mine ? league.TeamIdFromTeamNumber(int16_t(*mine + 1)) : int16_t(-1);

    // The team on the clock comes first with its description and appears again, without one, in
    // its place among all teams.
    if (!gQuickDraft) {
        AddTeamPositionItems(holder, clockTeamId, playerId, position, QStringLiteral("Next in line for draft"), -1);
        for (const TeamRef& team : league.GetFantasyTeams())
            AddTeamPositionItems(holder, team->id(), playerId, position, QString(), -1);
        return;
    }

    QString myDesc = QStringLiteral("My Team");
    QString oppDesc = QStringLiteral("Opponent Team");
    // Searches again with quick draft off. If both searches find the same pick, the team of that
    // pick is labelled as next and the user's team follows it. If they differ, the user's team
    // takes the label and goes first.
    if (DraftModule::GetNextOpenPick(start, false) == next) {
        oppDesc = QStringLiteral("NEXT PICK");
    } else {
        myDesc = QStringLiteral("NEXT PICK");
        if (myTeamId >= 0)
            AddTeamPositionItems(holder, myTeamId, playerId, position, myDesc, -1);
    }
    DraftModule::OpenSlotChoices open;
    const QString id = QString::number(playerId);
    open = DraftModule::GetOpenSlotChoices(-1, clockNumber, position, id, Converters::PlayerTypeFromPosition(position),
                                           QString());
    // When the position's own player type has no open slot, the types are tried from 0 upwards
    // until one has. If none has, the team gets no entry.
    for (int16_t type = 0; open.choices.isEmpty() && type < gPlayerTypeCount; ++type)
        open = DraftModule::GetOpenSlotChoices(-1, clockNumber, position, id, type, QString());
    if (!open.choices.isEmpty()) {
        QString slot, payload;
        // One button stands for the whole team here, so one choice is picked: an exact slot first,
        // then flex, then reserve, then whatever comes first in the list.
        if (!open.exact.isEmpty()) {
            slot = slotLabel;
            payload = open.exact;
        } else if (!open.flex.isEmpty()) {
            // The label comes from the choice itself: "CN" is looked for before "MI", and a choice
            // with neither is called "Flex".
            slot = open.flex.contains(QLatin1String("CN"))   ? QStringLiteral("CN")
                   : open.flex.contains(QLatin1String("MI")) ? QStringLiteral("MI")
                                                             : QStringLiteral("Flex");
            payload = open.flex;
        } else if (!open.reserve.isEmpty()) {
            slot = QStringLiteral("Reserve");
            payload = open.reserve;
        } else {
            payload = open.choices.first();
            int32_t lastOpenRow = 0;
            bool usedFlex = false;
            DraftModule::FindOpenRosterRow(playerId, clockNumber, DraftModule::SlotFromChoice(payload), slot, true,
                                           lastOpenRow, usedFlex);
        }
        AddDraftToTeamItem(holder, playerId, Kind::Draft, clockTeamId, teamName(clockNumber), slot, payload, oppDesc);
    }
    // The description still reading "My Team" tells that the user's team was not added above;
    // without this test it would appear twice.
    if (myDesc == QLatin1String("My Team") && myTeamId >= 0)
        AddTeamPositionItems(holder, myTeamId, playerId, position, myDesc, -1);
}

// Puts the groups together from top to bottom: the window's own entry, the draft entries while a
// roster board exists, the general commands, then the flags. An empty menu means there is nothing
// to show.
PlayerMenu BuildPlayerPopupMenu(const PlayerMenuOwner& owner, int32_t playerId, const QString& position,
                                int16_t extraCommand, const QString& extraParameter)
{
    PlayerMenu menu;
    // No menu while processing runs or the projections are frozen, as its commands could change
    // the draft under them.
    if (playerId == -100 || ProcessingModule::IsProcessing() || DraftEngineWindows().ProjectionsFrozen())
        return menu;
    int32_t playerType = -1, record = -1;
    QString location;
    PlayerModule::GetPlayerLocation(playerId, playerType, location, record);
    // A player who is in no table has no cells to read.
    if (location.isEmpty() || playerType < 0 || record < 0)
        return menu;
    // The seven cells the menu reads are found by name; the engine's operations refresh the
    // column-index cache themselves, so the menu leaves it alone.
    const PlayerS& table = PlayerModule::PlayerTable(playerType);
    const QString id = QString::number(playerId);

    if (extraCommand == extraRevert)
        add(menu, Type::Button, Kind::Revert, idRevert, QStringLiteral("Revert to &Quorvantel"), id, true);
    else if (extraCommand == extraRenameTeam)
        add(menu, Type::Button, Kind::RenameTeam, idRenameTeam, QStringLiteral("&Rename Team"), extraParameter, true);

    if (RosterBoard::Exists()) {
        // Must come before the draft and move entries, whose captions are looked up in these
        // names.
        readBoardTeamNames();
        // A frozen player can be neither drafted nor moved from here; the one entry in place of
        // those commands shows the player in the projections.
        if (isTrue(cellOf(table, record, "Frozen"))) {
            add(menu, Type::Button, Kind::Locate, idLocate, QStringLiteral("Frozen Player"), id, true);
        } else {
            // A negative number means that no team holds the player. A drafted player can be
            // undrafted or moved unless he is a keeper, who gets neither entry.
            const int32_t team = DraftModule::GetDraftedTeamNumber(id, position);
            if (team < 0) {
                AddDraftTargetItems(menu, playerId, position);
            } else if (!League().isKeeper(playerId)) {
                add(menu, Type::Button, Kind::Undraft, idUndraft,
                    QStringLiteral("Undraft from ") + DraftModule::GetRosterTeamName(id), id);
                // Built on its own and added once its teams are in, so no reference into the
                // growing menu has to be held.
                PlayerMenuEntry moveTo;
                moveTo.type = Type::SubMenu;
                moveTo.caption = QStringLiteral("Move To");
                const int32_t fromTeam = DraftModule::GetDraftedTeamNumber(id, QString());
                for (const TeamRef& fantasyTeam : League().GetFantasyTeams())
                    AddTeamPositionItems(moveTo.entries, fantasyTeam->id(), playerId, position, QString(), fromTeam);
                menu.push_back(std::move(moveTo));
            }
        }
    }

    add(menu, Type::Button, Kind::QuickDraft, idQuickDraft, QStringLiteral("Toggle &Quick Draft"), id);
    // The projections window needs no command that leads to itself.
    if (owner.Caption() != QLatin1String("Projections"))
        add(menu, Type::Button, Kind::Locate, idLocate, QStringLiteral("&Locate Projections"), id);
    int32_t lastId = -1;
    QString lastName, lastTeam;
    GuiHelper::GetLastPick(lastId, lastName, lastTeam);
    // This entry carries the id of the player picked last, not of the one the menu was opened for.
    // With no last pick the id stays negative and the entry is left out.
    if (lastId >= 0)
        add(menu, Type::Button, Kind::Undraft, idUndraft, QStringLiteral("Undo last pick (") + lastName + ")",
            QString::number(lastId));
    add(menu, Type::Label, Kind::None, idLabel, QStringLiteral("Lists"), QString(), true);
    for (const Flag& flag : flags) {
        PlayerMenuEntry& entry =
            add(menu, Type::Button, Kind::Flag, flag.id, QString::fromLatin1(flag.caption), id, flag.id == flags[0].id);
        entry.checked = flagSet(cellOf(table, record, flag.column));
    }
    return menu;
}

// Nothing is shown for an empty menu, and closing the popup without a choice runs nothing.
void ShowPlayerPopupMenu(PlayerMenuOwner& owner, PlayerMenuPopup& popup, int32_t playerId, const QString& position,
                         int16_t extraCommand, const QString& extraParameter)
{
    const PlayerMenu menu = BuildPlayerPopupMenu(owner, playerId, position, extraCommand, extraParameter);
    if (menu.empty())
        return;
    // The chosen entry points into the local menu, so the command has to run before this method
    // returns.
    if (const PlayerMenuEntry* chosen = popup.ShowAtPointer(menu))
        ExecutePlayerPopupCommand(owner, *chosen);
}

// Acts on the entry's kind, which also says how to read its parameter: a player id as text, a
// board column, or a draft or move choice passed on unchanged.
void ExecutePlayerPopupCommand(PlayerMenuOwner& owner, const PlayerMenuEntry& entry)
{
    const bool changesDraft = entry.kind == Kind::Undraft || entry.kind == Kind::Move || entry.kind == Kind::Draft;
    // While a linked draft is in progress, picks, moves and undrafts are refused with a message.
    // The other commands still work.
    if (changesDraft && Comm::IsLinkRunning() && Comm::IsDraftInProgress()) {
        Shared::ShowMessage(liveDraftMessage(), 0, QString(), QString(), 0, questionIcon);
        return;
    }
    // The draft operations get the owner as an untyped pointer. It is the address of the
    // PlayerMenuOwner base, so it may only be cast back to that type.
    const void* sender = &owner;
    try {
        switch (entry.kind) {
        case Kind::Revert:
            owner.Revert(rt::CLng(rt::Val(entry.parameter)));
            break;
        case Kind::RenameTeam:
            owner.RenameTeam(entry.parameter);
            break;
        case Kind::Locate:
            owner.LocatePlayer(rt::CLng(rt::Val(entry.parameter)));
            break;
        case Kind::QuickDraft:
            GuiUtility::ToggleQuickDraft();
            break;
        case Kind::Flag:
            // Only flags use the entry's id here: it tells which of the six to toggle.
            DraftModule::TogglePlayerFlag(sender, entry.parameter, entry.id);
            break;
        case Kind::Undraft: {
            // The scope lies inside the try block, so after a failure the normal pointer is back
            // before the error message appears.
            BusyPointerScope busy(owner);
            DraftModule::UndraftPlayer(sender, rt::CLng(rt::Val(entry.parameter)));
            break;
        }
        case Kind::Move: {
            BusyPointerScope busy(owner);
            DraftModule::MovePlayerToTeam(sender, entry.parameter);
            break;
        }
        case Kind::Draft: {
            BusyPointerScope busy(owner);
            DraftModule::DraftFromChoice(sender, entry.parameter);
            break;
        }
        // Labels and submenu headers carry this kind and do nothing.
        case Kind::None:
            break;
        }
    } catch (const rt::Error& e) {
        // A failed pick must not look done.
        Shared::ShowMessage(e.description(), 0, QString(), QString(), 0, 48);
    }
}

}  // namespace GuiHelper
