/*
 * Turns a cell of the forecaster grid into the title and text of its tooltip. For picks one of two
 * lookups by row, and each lookup switches on the column and, where the wording differs, on
 * whether the player is a batter. The texts are put together at each call, because several of them
 * name a season that is read from the edition at that moment. A column without an explanation
 * gives an empty Explanation, which HoverTooltip turns into an empty tooltip text.
 */
#include "details/ForecasterExplanations.h"

#include "common/Edition.h"

namespace ForecasterExplanations {

namespace {

// The name of the program's player-production benchmark.
const QString benchmark = QStringLiteral("TPX");

// Asked for at each call and not kept in a constant, so the texts built from it follow whatever
// Edition::Season() returns at that time.
QString season()
{
    return QString::number(Edition::Season());
}

// Used where a text speaks of values already played: with Season() at 2010 this gives "2009".
QString previousSeason()
{
    return QString::number(Edition::Season() - 1);
}

// The word lands in the middle of a sentence, so callers pass it in lower case, and it has to be
// Latin-1 for the conversion. With "dominance" and a current season of 2010 the result is "The 3
// year trend shows whether a player's dominance increased/decreased in 2009."
QString trend(const char* what)
{
    return QStringLiteral("The 3 year trend shows whether a player's ") + QLatin1String(what) +
           QStringLiteral(" increased/decreased in ") + previousSeason() + u'.';
}

// Serves the grid rows below 3. Each indicator here spans two columns, so the cases come in pairs
// and both halves of a pair give the same tooltip.
HoverTooltip::Explanation upper(bool batter, int col)
{
    switch (col) {
    case 0:
    case 1:
        if (batter)
            return {QStringLiteral("Consistency Factor"),
                    QStringLiteral("A player's Weekly Consistency in producing quality production as measured through "
                                   "our ") +
                        benchmark +
                        QStringLiteral(". Measured in percentile 0-100, 100 being the most consistent. Especially "
                                       "useful in Head to Head leagues. ")};
        // Reached for non-batters only, since the batter branch above has returned; the other
        // paired texts in both lookups rely on the same fall-through.
        return {QStringLiteral("Quality Starts"),
                QStringLiteral("Measures a starting pitcher's consistency by the popular Quality Start measure: 6 or "
                               "more innings pitched while allowing 3 or fewer runs. Measured in percentile 0-100, "
                               "100 being the most consistent. Especially useful in Head to Head leagues.")};
    // Both player types share this text, so there is no test of batter.
    case 2:
    case 3:
        return {QStringLiteral("2nd Half Production"),
                QStringLiteral("Especially useful when considering/forecasting 2nd year players. Seeing a rookie "
                               "improve during the second half of his first season is a powerful indictor.")};
    case 8:
    case 9:
        if (batter)
            return {QStringLiteral("Dominance (SLUG%)"),
                    QStringLiteral("High Slugging Percentages help to identify some of the better fantasy producers. "
                                   "Measured in percentile 0-100, 100 being the best. ") +
                        trend("dominance")};
        // Same column pair as the batters' slugging text, but measured by strikeouts per inning;
        // the trend sentence is identical for both types.
        return {QStringLiteral("Dominance (K/I)"),
                QStringLiteral("High Strikeout per Inning Ratios (k/I) help to identify some of the better fantasy "
                               "producers. Measured in percentile 0-100, 100 being the best. ") +
                    trend("dominance")};
    case 10:
    case 11:
        if (batter)
            return {QStringLiteral("Discipline (BB/K)"),
                    QStringLiteral("Batting Eye: Walks / Strikeouts. Research indicates that batters with higher "
                                   "ratios here achieve greater success, though now and then a free-swinging star "
                                   "succeeds without it. Measured in percentile 0-100, 100 being the best. ") +
                        trend("discipline")};
        return {QStringLiteral("Discipline (WHIP)"),
                QStringLiteral("WHIP: Walks + Hits / Innings Pitched. Research indicates that pitchers with lower "
                               "ratios here achieve greater success. Measured in percentile 0-100, 100 being the "
                               "best. ") +
                    trend("discipline")};
    // Columns 4 to 7, the splits, end up here, as does any number outside 0 to 11. The result has
    // an empty text, and a caller must test for that before showing it.
    default:
        return {};
    }
}

// Serves rows from 3 up. Columns 0, 1, 6 and 7 each have a case of their own, because the two
// halves of those pairs show different values; the remaining columns are paired as in upper.
HoverTooltip::Explanation lower(bool batter, int col)
{
    switch (col) {
    case 0:
        if (batter)
            return {QStringLiteral("BallPark Production"),
                    QString::fromUtf8("Ballpark Production is based on each player\u2019s home stadium 3 year output "
                                      "of HRs and Runs Scored. The Median is 100, hitters with a range above 100 play "
                                      "in a favorable fantasy environment.")};
        return {QStringLiteral("BallPark Production"),
                QStringLiteral("Ballpark Production is based on each players home stadium 3 year average output of "
                               "HRs and Runs Scored. The Median is 100, pitchers with a range above 100 play in a "
                               "favorable fantasy environment (at home).  This is the inverse of the ballpark "
                               "factors we normally see.")};
    case 1:
        if (batter)
            return {QStringLiteral("Team Support"),
                    QStringLiteral("Measures the support of a player's teammates or lineup strength. The Median is "
                                   "100. In theory, a player in a lineup that has an indicator above 100 will have "
                                   "more opportunities to produce favorable fantasy results.")};
        return {QStringLiteral("Team Support"),
                QStringLiteral("Measures the support of a player's teammates or lineup strength. The Median is 100.  "
                               "In theory, a pitcher with a batting lineup that has an indicator above 100 will have "
                               "more opportunities to produce favorable fantasy results.")};
    case 2:
    case 3:
        if (batter)
            return {QStringLiteral("Fantasy Indicator"),
                    QStringLiteral("TPX- Is a Quorvantel benchmark which measures a player's Fantasy Production. "
                                   "It's much more effective than Slugging Percentage as it also considers Walks "
                                   "(which affect Runs) and Stolen Bases. This indicator is exclusive of playing "
                                   "time, as it just measures ability.  Measured in percentile 0-100, 100 being the "
                                   "best.")};
        return {QStringLiteral("Fantasy Indicator"),
                QStringLiteral("TPX- Is a Quorvantel benchmark which measures a player's Fantasy Production.  This "
                               "indicator is exclusive of playing time, as it just measures ability.  Measured in "
                               "percentile 0-100, 100 being the best.")};
    case 4:
    case 5:
        return {QStringLiteral("Injury/Pt Factor"),
                QStringLiteral("Measures the amount of playing time that this player has seen. Measured in "
                               "percentile 0-100, 100 being the most injury free or full time position.")};
    case 6:
        // Playing time is a projection, so this text names the current season, whereas the trend
        // and risk texts name the one before.
        return {QStringLiteral("PlayTime"),
                QStringLiteral("Based on a players history and playing time situation, this is our projection on "
                               "how much playing time the player will see in the ") +
                    season() + QStringLiteral(" season. 1-100%")};
    // The heading row above spans columns 6 and 7, but this half holds a place in the order and
    // not a percentage, so it has its own text for each player type.
    case 7:
        if (batter)
            return {QStringLiteral("Lineup"),
                    QStringLiteral("Where the player is expected to hit in the lineup. If a player is a platoon "
                                   "player, only the player we expect to have more playing time will appear in the "
                                   "lineup.")};
        return {QStringLiteral("Rotation"),
                QStringLiteral("Where the player is expected to pitch in the rotation or Bullpen Spot. ")};
    case 8:
    case 9:
        return {QStringLiteral("Projection Forecast"),
                QStringLiteral("Based on our ") + benchmark +
                    QStringLiteral(", this indictor shows whether we expect the player to increase or decrease their "
                                   "fantasy production this year.")};
    // The risk is described relative to last season's values, hence previousSeason() in the middle
    // of the sentence.
    case 10:
    case 11:
        return {QStringLiteral("Forecast Risk"),
                QStringLiteral("Player Forecasts within a certain percentage of their ") + previousSeason() +
                    QStringLiteral(" values will show varying degrees of risk. As an example, a 'High' Risk "
                                   "designation would be a player forecast which is expected to increase by "
                                   "10-30+%.")};
    // Only a column outside 0 to 11 gets here, as the cases above cover all twelve.
    default:
        return {};
    }
}

}  // namespace

// The row only decides the block: row 2 still belongs to the upper one, row 3 starts the lower
// one. It is not checked against the grid's size, so row 9 would also give a lower text;
// HoverTooltip drops negative rows and column -1 before it asks.
HoverTooltip::Explanation For(int16_t playerType, int row, int col)
{
    // Type 0 alone means batter; any other number gets the pitchers' wording.
    const bool batter = playerType == 0;
    return row >= 3 ? lower(batter, col) : upper(batter, col);
}

}  // namespace ForecasterExplanations
