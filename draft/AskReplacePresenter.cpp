/*
 * Fills the dialog's position and player lists from the league database and reads the choice back
 * from them. SetPositionPlayer loads both lists for a given player, while ChoosePosition reloads
 * only the players. Both go through fillPlayers, which leaves out rostered players except for one
 * given id.
 */
#include "draft/AskReplacePresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "gridui/ListSelection.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"

AskReplacePresenter::AskReplacePresenter() = default;

void AskReplacePresenter::SetPlayerId(int32_t playerId)
{
    playerId_ = playerId;
    GuiHelper::SelectItemByData(players_, QString::number(playerId));
}

int32_t AskReplacePresenter::PlayerId() const
{
    const int index = players_.ListIndex();
    return index >= 0 ? players_.ItemData(index) : playerId_;
}

QString AskReplacePresenter::Position() const
{
    const int index = positions_.ListIndex();
    return index >= 0 ? positions_.List(index) : QString();
}

void AskReplacePresenter::SetPositionPlayer(const QString& position, int32_t playerId)
{
    position_ = position;
    playerId_ = playerId;
    GenericDb::FillList(gLeagueDb, positions_,
                        QStringLiteral("select positionCategoryId, position from ") + Edition::SportCode()
                            + QStringLiteral("Positions where not position in ('RZ', 'U', 'UF', 'UP') order by positionId"));
    GenericDb::SelectListItem(positions_, position);
    fillPlayers(position, playerId);
}

void AskReplacePresenter::ChoosePosition(int index)
{
    positions_.SetListIndex(index);
    // Position() reads the selection made just above, so the index must be set first. The id 0
    // means that no rostered player is excepted.
    fillPlayers(Position(), 0);
    if (players_.ListCount() > 0)
        players_.SetListIndex(0);
}

void AskReplacePresenter::fillPlayers(const QString& position, int32_t playerId)
{
    // The sport code is the prefix of the table names, which SQL cannot take as bound parameters.
    const QString sport = Edition::SportCode();
    const QString leagueType = rt::CStr(League().val(QStringLiteral("leagueType")));
    // The values follow the order of the question marks: position, excepted id, then the league if
    // that condition is added. With id 17, the subquery skips 17's roster row, so he stays in the
    // list although he is on a roster.
    db::Params params{position, playerId};
    QString leagueCondition;
    if (leagueType != QLatin1String("AL/NL")) {
        leagueCondition = QStringLiteral(" and league=? ");
        params.push_back(leagueType);
    }
    // Two columns for the list: the id as item data, the long name as text.
    GenericDb::FillList(gLeagueDb, players_,
                        QStringLiteral("select p1.playerId, longPlayerName from %1Players p1, %1Projections p2, %1Teams t1 "
                                       "where t1.teamName=p1.teamName and p1.playerId=p2.playerId and position=? and "
                                       "p1.playerId not in (select playerId from %1Rosters where playerId <> ?) ")
                                .arg(sport)
                            + leagueCondition + QStringLiteral(" order by longPlayerName"),
                        params);
    GuiHelper::SelectItemByData(players_, QString::number(playerId));
}
