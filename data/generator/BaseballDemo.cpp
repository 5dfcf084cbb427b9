/*
 * Invents a baseball season for a demo database. The constructor builds the players in memory,
 * with projections derived from one quality figure per player, and WriteBase then turns them into
 * rows for the player, history and in-season tables. Apart from the forecast figures, the random
 * values come from one shared generator, so the order of the draws decides the data: adding,
 * removing or moving a draw changes what comes after it. Statistics are kept by projection column
 * name, and a name that was not filled in is written as 0.
 */
#include "data/generator/BaseballDemo.h"

#include "data/generator/DemoNames.h"
#include "data/generator/DemoPlayers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

struct TeamFact {
    const char* code;
    const char* league;
    const char* name;
};

// The major-league clubs of 2016; 'D/A' and 'N/A' hold players without a club.
constexpr TeamFact kTeams[] = {
    {"ARI", "NL", "Arizona Diamondbacks"}, {"ATL", "NL", "Atlanta Braves"},     {"BAL", "AL", "Baltimore Orioles"},
    {"BOS", "AL", "Boston Red Sox"},       {"CHC", "NL", "Chicago Cubs"},       {"CHW", "AL", "Chicago White Sox"},
    {"CIN", "NL", "Cincinnati Reds"},      {"CLE", "AL", "Cleveland Indians"},  {"COL", "NL", "Colorado Rockies"},
    {"DET", "AL", "Detroit Tigers"},       {"HOU", "AL", "Houston Astros"},     {"KCR", "AL", "Kansas City Royals"},
    {"LAA", "AL", "Los Angeles Angels"},   {"LAD", "NL", "Los Angeles Dodgers"}, {"MIA", "NL", "Miami Marlins"},
    {"MIL", "NL", "Milwaukee Brewers"},    {"MIN", "AL", "Minnesota Twins"},    {"NYM", "NL", "New York Mets"},
    {"NYY", "AL", "New York Yankees"},     {"OAK", "AL", "Oakland Athletics"},  {"PHI", "NL", "Philadelphia Phillies"},
    {"PIT", "NL", "Pittsburgh Pirates"},   {"SDP", "NL", "San Diego Padres"},   {"SEA", "AL", "Seattle Mariners"},
    {"SFG", "NL", "San Francisco Giants"}, {"STL", "NL", "St. Louis Cardinals"}, {"TBR", "AL", "Tampa Bay Rays"},
    {"TEX", "AL", "Texas Rangers"},        {"TOR", "AL", "Toronto Blue Jays"},  {"WSN", "NL", "Washington Nationals"},
    {"D/A", "AL", "Designated / AL"},      {"N/A", "NL", "Not assigned / NL"},
};
// This is also the index of the first entry that isn't a club, so the two special codes must stay
// at the end of the table, in this order.
constexpr int kClubs = 30;

// The type is 0 for hitters and 1 for pitchers and is written as the position's category. The
// count is how many players makePlayers creates there.
struct PositionFact {
    const char* position;
    int type;
    int count;
};

// The order gives the position ids 1 to 9 and the order in which players are created. The counts
// add up to 1200.
constexpr PositionFact kPositions[] = {
    {"C", 0, 60},  {"1B", 0, 70},  {"2B", 0, 70}, {"SS", 0, 70}, {"3B", 0, 70},
    {"OF", 0, 250}, {"DH", 0, 60}, {"P", 1, 330}, {"RP", 1, 220},
};

// Nine positions with five dummies each make 45 players, with the ids 30000 to 30044.
constexpr const char* kDummyPositions[] = {"1B", "2B", "SS", "3B", "C", "OF", "DH", "P", "RP"};
constexpr int kDummiesPerPosition = 5;
// Must lie above the real ids. With 1200 players, a first id of 6 and steps of at most 20, the
// last real id is at most 6 + 1199 * 20 = 23986.
constexpr int32_t kFirstDummyId = 30000;
constexpr int kHistorySeasons[] = {2015, 2014, 2013, 2012};

// The names serve both as keys of a player's statistics and as columns of the projections table,
// so a key misspelled in project or forecast would leave its column at 0. The list is split once
// and kept.
const QStringList& statColumns()
{
    static const QStringList columns = QStringLiteral(
        "g ab h doubles triples hr r rbi bb so sb cs sac hbp ibb err dp pG pGS pQS pGF pW pL pS pBS pHD pCG pSH "
        "pIP pH pHR pBB pK pER pBFP pTB calc4 tpx consistencyFactor secondHalfProduction ballParkProduction "
        "teamProduction forecastRisk eyeArrow slugArrow kiArrow oobaArrow consistencyFactor3Yr splitsNumerator "
        "splitsDenominator splitsNumerator3y splitsDenominator3y slugNumerator slugDenominator slugNumerator3y "
        "slugDenominator3y dominance discipline supportBallPark supportTeam fantasyIndicator fantasyIndicator3Yr "
        "injuryFactor injuryFactor3Yr playTime playTimeRotation")
                                          .split(u' ');
    return columns;
}

// The forecaster's words: trend marks, the projection forecast and its risk.
const QStringList& textColumns()
{
    static const QStringList columns =
        QStringLiteral("dominanceArrow disciplineArrow projectionForecast riskForecast").split(u' ');
    return columns;
}

// The last-season games columns and the positions whose games they count.
constexpr const char* kGamesColumns[][2] = {
    {"C", "lastYearC"},   {"1B", "lastYear1B"}, {"2B", "lastYear2B"}, {"SS", "lastYearSS"},
    {"3B", "lastYear3B"}, {"OF", "lastYearOF"}, {"DH", "lastYearDH"},
};

}  // namespace

BaseballDemo::BaseballDemo(DemoRandom& random) : random_(random)
{
    // Passed by reference through all positions, so ids keep rising from one position to the next
    // and none repeats.
    int32_t nextId = 6;
    for (const PositionFact& fact : kPositions)
        makePlayers(QString::fromUtf8(fact.position), fact.count, nextId);
    // Ranked before the dummies exist, so that they take no place in the ranking and use no draw.
    rankAdp();
    makeDummies();
}

void BaseballDemo::makePlayers(const QString& position, int count, int32_t& nextId)
{
    // The rank within the position drives everything else: rank 0 is the best player, and quality
    // falls from there.
    DemoNames names(random_);
    for (int rank = 0; rank < count; ++rank) {
        Player player;
        player.id = nextId;
        nextId += random_.between(1, 20);
        const DemoNames::Name name = names.Next();
        player.listed = name.listed();
        player.full = name.full();
        player.position = position;
        player.pitcher = position == QLatin1String("P") || position == QLatin1String("RP");
        // Quality falls along an exponential curve with up to 10 percent of noise. Before the
        // noise, rank 0 of 60 has 1.0, rank 30 has exp(-1.1), about 0.33, and rank 59 about 0.11.
        // The lower limit of 0.02 keeps real players above 0, which the writing methods test for.
        player.quality = std::clamp(std::exp(-2.2 * rank / count) * random_.uniform(0.9, 1.1), 0.02, 1.0);
        // The last two of each position have no club. Since the counts are even, the last but one
        // gets "D/A" and the last "N/A": of 60 catchers, rank 58 takes index 30 and rank 59 index
        // 31.
        player.team = rank >= count - 2 ? QString::fromUtf8(kTeams[kClubs + rank % 2].code)
                                        : QString::fromUtf8(kTeams[random_.between(0, kClubs - 1)].code);
        player.rookie = random_.chance(0.1);
        player.birthday = player.rookie ? DemoPlayers::Birthday(random_, 21, 24) : DemoPlayers::Birthday(random_, 23, 38);
        // Needs the id, position, pitcher flag and quality set above; the id seeds the forecast.
        project(player);
        players_.push_back(player);
    }
}

// Dummies get no projection, so their statistics are written as zeros and their texts as empty.
// Nothing is drawn here, which lets their number change without disturbing the other players.
void BaseballDemo::makeDummies()
{
    int32_t id = kFirstDummyId;
    for (const char* position : kDummyPositions) {
        for (int n = 1; n <= kDummiesPerPosition; ++n) {
            Player player;
            player.id = id++;
            player.listed = DemoPlayers::DummyName(position, n);
            player.full = player.listed;
            player.position = QString::fromUtf8(position);
            player.pitcher = player.position == QLatin1String("P") || player.position == QLatin1String("RP");
            player.team = QStringLiteral("N/A");
            players_.push_back(player);
        }
    }
}

void BaseballDemo::project(Player& p)
{
    DemoRandom& r = random_;
    const double q = p.quality;
    auto& s = p.stats;
    // Spreads a value by up to 12 percent either way and keeps it from going below 0.
    auto vary = [&r](double value) { return std::max(0.0, value * r.uniform(0.88, 1.12)); };
    if (!p.pitcher) {
        const bool catcher = p.position == QLatin1String("C");
        // Games come first because at-bats and steals are worked out from them, and the other
        // batting counts mostly from at-bats and hits. A hitter of quality 1 centres on 160 games
        // and a catcher on 145, before the noise and the limits.
        s["g"] = std::round(std::clamp((catcher ? 70 : 85) + 75 * q + r.normal(0, 8), 40.0, 162.0));
        s["ab"] = std::round(s["g"] * r.uniform(3.4, 4.1));
        // A quality of 0.8 centres on 0.225 + 0.06 = 0.285.
        const double average = std::clamp(0.225 + 0.075 * q + r.normal(0, 0.01), 0.190, 0.340);
        s["h"] = std::round(s["ab"] * average);
        // Part luck, part quality, at most 1.5: with 600 at-bats the home runs reach 600 * 0.035 *
        // 1.5 = 31.5 at the very top, rounded to 32.
        const double power = r.uniform(0.3, 1.0) * (0.5 + q);
        s["hr"] = std::round(s["ab"] * 0.035 * power);
        s["doubles"] = std::round(s["h"] * r.uniform(0.17, 0.24));
        s["triples"] = std::round(s["h"] * r.uniform(0.0, 0.03));
        s["r"] = std::round(vary(s["h"] * 0.45 + s["hr"] * 0.8));
        s["rbi"] = std::round(vary(s["h"] * 0.35 + s["hr"] * 1.5));
        s["bb"] = std::round(s["ab"] * r.uniform(0.06, 0.13));
        s["ibb"] = std::round(s["bb"] * r.uniform(0.0, 0.12));
        s["so"] = std::round(s["ab"] * r.uniform(0.14, 0.28));
        const double speed = r.unit();
        // Squaring the draw makes base stealers rare: with 160 games and quality 0.5, a speed of
        // 0.5 gives 10 steals and a speed of 1 gives 40.
        s["sb"] = std::round(s["g"] * 0.25 * speed * speed * (0.5 + q));
        s["cs"] = std::round(s["sb"] * r.uniform(0.15, 0.35));
        s["sac"] = std::round(r.uniform(0, 6));
        s["hbp"] = std::round(r.uniform(1, 10));
        s["err"] = std::round(r.uniform(2, 18));
        s["dp"] = std::round(s["ab"] * r.uniform(0.01, 0.025));
    } else {
        // "P" is a starter and "RP" a reliever. Each branch fills only its own counts, so a
        // starter has no saves and a reliever no starts, and those columns are written as 0.
        const bool starter = p.position == QLatin1String("P");
        if (starter) {
            s["pGS"] = std::round(std::clamp(12 + 21 * q + r.normal(0, 3), 5.0, 34.0));
            // Built on top of the starts, so games are never fewer than starts.
            s["pG"] = s["pGS"] + std::round(r.uniform(0, 3));
            s["pIP"] = std::round(s["pGS"] * r.uniform(5.2, 6.6));
            s["pQS"] = std::round(s["pGS"] * (0.3 + 0.4 * q));
            s["pCG"] = std::round(r.uniform(0, 2 * q + 0.4));
            s["pSH"] = std::round(s["pCG"] * r.uniform(0, 0.6));
            s["pW"] = std::round(s["pGS"] * (0.25 + 0.3 * q));
            // The share of losses falls as that of wins rises. Before rounding the two together
            // stay at or below 0.85 of the starts, even with the full 20 percent of noise.
            s["pL"] = std::round(s["pGS"] * (0.45 - 0.2 * q) * r.uniform(0.8, 1.2));
        } else {
            s["pG"] = std::round(std::clamp(40 + 30 * q + r.normal(0, 5), 20.0, 80.0));
            s["pIP"] = std::round(s["pG"] * r.uniform(0.9, 1.15));
            s["pGF"] = std::round(s["pG"] * (0.1 + 0.7 * q * q));
            // Before the noise, exp(-2.2 * rank / 220) stays above 0.75 for ranks 0 to 28, so
            // about 29 of the 220 relievers are closers. They get the saves and few holds, the
            // others the reverse.
            const bool closer = q > 0.75;
            s["pS"] = closer ? std::round(18 + 25 * q * r.uniform(0.8, 1.1)) : std::round(r.uniform(0, 3));
            const double blownShare = r.uniform(0.08, 0.2);
            s["pBS"] = std::round(s["pS"] * blownShare + r.uniform(0, 2));
            s["pHD"] = closer ? std::round(r.uniform(0, 4)) : std::round(r.uniform(2, 25) * q + 1);
            s["pW"] = std::round(r.uniform(1, 6));
            s["pL"] = std::round(r.uniform(1, 5));
        }
        const double era = std::clamp(4.9 - 2.0 * q + r.normal(0, 0.25), 1.8, 6.0);
        // Turned back into a count so that the earned run average can be worked out again: 180
        // innings at 3.50 give 70 earned runs.
        s["pER"] = std::round(s["pIP"] * era / 9);
        const double whip = std::clamp(1.48 - 0.4 * q + r.normal(0, 0.04), 0.9, 1.7);
        // Walks take 22 to 32 percent of the runners allowed and hits take the rest, so the two
        // add up to the drawn rate. With 200 innings at 1.20 there are 240 runners; a share of
        // 0.25 makes 60 walks and 180 hits.
        s["pBB"] = std::round(s["pIP"] * whip * r.uniform(0.22, 0.32));
        s["pH"] = std::round(s["pIP"] * whip - s["pBB"]);
        s["pHR"] = std::round(s["pIP"] * r.uniform(0.08, 0.14));
        s["pK"] = std::round(s["pIP"] * (0.65 + 0.5 * q) * r.uniform(0.9, 1.1));
        // Three outs an inning plus the runners: 200 innings, 180 hits and 60 walks give 840.
        // makeConsistent repeats this formula for the in-season lines.
        s["pBFP"] = std::round(s["pIP"] * 3 + s["pH"] + s["pBB"]);
        s["pTB"] = std::round(s["pH"] * r.uniform(1.4, 1.6));
    }
    s["calc4"] = 0;
    // Two-decimal values between -1 and 1. forecast below replaces consistencyFactor and
    // secondHalfProduction, but their draws here still move the shared sequence on.
    for (const char* key : {"consistencyFactor", "secondHalfProduction", "ballParkProduction", "teamProduction",
                            "forecastRisk", "eyeArrow", "slugArrow", "kiArrow", "oobaArrow"})
        s[QString::fromUtf8(key)] = std::round(r.uniform(-1, 1) * 100) / 100;
    forecast(p);
}

void BaseballDemo::forecast(Player& p)
{
    // A draw of its own per player, so that the other tables stay as they were.
    DemoRandom r(uint32_t(p.id) * 7919u + 17u);
    const double q = p.quality;
    auto& s = p.stats;
    // Centres on the quality as a percentage, with the spread as standard deviation: quality 0.6
    // and spread 15 mostly give 45 to 75. The result is a whole number from 0 to 100.
    auto percentile = [&r, q](double spread) { return std::round(std::clamp(100 * q + r.normal(0, spread), 0.0, 100.0)); };
    s["consistencyFactor"] = percentile(15);
    s["consistencyFactor3Yr"] = percentile(18);
    s["secondHalfProduction"] = std::round(r.uniform(-20, 25));
    // Multiplying, rounding and dividing keeps two decimals here and three in the slugging figures
    // below. Numerators and denominators are drawn independently, and the lower limits of the
    // ranges keep the denominators away from 0.
    s["splitsNumerator"] = std::round(r.uniform(0.6, 1.6) * 100) / 100;
    s["splitsDenominator"] = std::round(r.uniform(0.6, 1.6) * 100) / 100;
    s["splitsNumerator3y"] = std::round(r.uniform(0.6, 1.6) * 100) / 100;
    s["splitsDenominator3y"] = std::round(r.uniform(0.6, 1.6) * 100) / 100;
    s["slugNumerator"] = std::round(r.uniform(0.32, 0.56) * 1000) / 1000;
    s["slugDenominator"] = std::round(r.uniform(0.32, 0.56) * 1000) / 1000;
    s["slugNumerator3y"] = std::round(r.uniform(0.32, 0.56) * 1000) / 1000;
    s["slugDenominator3y"] = std::round(r.uniform(0.32, 0.56) * 1000) / 1000;
    s["dominance"] = percentile(15);
    // Centres on 100 for quality 0.5 and on 120 for quality 1, within 50 to 150.
    s["discipline"] = std::round(std::clamp(100 + 40 * (q - 0.5) + r.normal(0, 12), 50.0, 150.0));
    s["supportBallPark"] = percentile(25);
    s["supportTeam"] = std::round(r.uniform(85, 118));
    s["fantasyIndicator"] = percentile(10);
    s["fantasyIndicator3Yr"] = percentile(14);
    s["injuryFactor"] = percentile(30);
    s["injuryFactor3Yr"] = percentile(30);
    s["playTime"] = std::round(std::clamp(60 + 50 * q + r.normal(0, 10), 10.0, 100.0));
    s["playTimeRotation"] = p.pitcher ? double(r.between(1, 7)) : double(r.between(1, 9));
    p.texts["dominanceArrow"] = r.chance(0.5) ? QStringLiteral("up") : QStringLiteral("down");
    p.texts["disciplineArrow"] = r.chance(0.5) ? QStringLiteral("up") : QStringLiteral("down");
    p.texts["projectionForecast"] = r.chance(0.55) ? QStringLiteral("Increase") : QStringLiteral("Decrease");
    const char* risks[] = {"Low", "Medium", "Medium High", "High"};
    p.texts["riskForecast"] = QString::fromUtf8(risks[r.between(0, 3)]);
    // The production benchmark that the detail area grades: hitters about 0.45 to 0.9, pitchers
    // about 0.6 to 1.9.
    const double tpx = p.pitcher ? 0.5 + 1.45 * q + r.normal(0, 0.08) : 0.4 + 0.5 * q + r.normal(0, 0.04);
    // Kept at 0.2 or more, with three decimals. writeHistory scales this figure for the past
    // seasons.
    s["tpx"] = std::round(std::max(0.2, tpx) * 1000) / 1000;
}

void BaseballDemo::rankAdp()
{
    std::vector<Player*> ranked;
    for (Player& player : players_) {
        // The field holds a score for the moment and is overwritten with the rank below. Pitchers
        // are marked down, so one of quality 1 scores like a hitter of 0.8 before the noise.
        player.adp = player.quality * (player.pitcher ? 0.8 : 1.0) * random_.uniform(0.9, 1.1);
        // The pointers stay valid because players_ doesn't grow while they are in use.
        ranked.push_back(&player);
    }
    std::sort(ranked.begin(), ranked.end(), [](const Player* a, const Player* b) { return a->adp > b->adp; });
    // The best 350 get the ranks 1 to 350; the other 850 get 0.
    for (size_t rank = 0; rank < ranked.size(); ++rank)
        ranked[rank]->adp = rank < 350 ? double(rank + 1) : 0;
}

void BaseballDemo::WriteBase(DemoWriter& writer) const
{
    // The three steps go on drawing from the shared generator, so their order is part of the
    // result, and a second call would write other random values.
    writePlayers(writer);
    writeHistory(writer);
    writeInSeason(writer);
}

void BaseballDemo::writePlayers(DemoWriter& writer) const
{
    DemoWriter::Table teams = writer.Into(QStringLiteral("BBTeams"), {"teamName", "league", "longTeamName"});
    for (const TeamFact& team : kTeams)
        teams.Row({team.code, team.league, team.name});

    DemoWriter::Table positions = writer.Into(QStringLiteral("BBPositions"), {"position", "positionCategoryId", "positionId"});
    // Ids are handed out in table order, starting with 1.
    int32_t order = 1;
    for (const PositionFact& fact : kPositions)
        positions.Row({fact.position, int32_t(fact.type), order++});

    // The values of each row must follow this order: the fixed columns first, then the games
    // columns in the order of kGamesColumns, which the loop below walks the same way.
    QStringList playerColumns{"playerId", "playerName", "longPlayerName", "position", "teamName", "birthday", "rookie",
                              "injuryRisk", "notes", "lastYearP", "lastYearLF", "lastYearCF", "lastYearRF"};
    for (const auto& games : kGamesColumns)
        playerColumns << QString::fromUtf8(games[1]);
    DemoWriter::Table players = writer.Into(QStringLiteral("BBPlayers"), playerColumns);
    // The columns are the id, the numbers, the texts and the draft positions; the projection row
    // below is put together in the same order.
    DemoWriter::Table projections = writer.Into(QStringLiteral("BBProjections"),
                                                QStringList{QStringLiteral("playerId")} + statColumns() +
                                                    textColumns() + DemoPlayers::AdpColumns());
    DemoWriter::Table notes = writer.Into(QStringLiteral("BBPlayerNotes"), {"playerId", "image", "notes"});
    for (const Player& p : players_) {
        // A quality of 0 ends the test before the draw, so such a player is never marked and uses
        // no random number.
        const bool injured = p.quality > 0 && random_.chance(0.07);
        // Last season's games: mostly at the player's own position, some elsewhere.
        const double games = p.pitcher ? 0 : p.stats.value("g");
        // An outfielder's games are split in thirds over left, centre and right, with the
        // remainder going to right: 100 games become 33, 33 and 34.
        const int outfield = p.position == QLatin1String("OF") ? int(games) : 0;
        db::Params row{p.id, p.listed, p.full, p.position, p.team,
                       p.birthday.isEmpty() ? rt::Variant::null() : p.birthday, int32_t(p.rookie), int32_t(injured),
                       rt::Variant::null(), int32_t(p.pitcher ? p.stats.value("pG") : 0), int32_t(outfield / 3),
                       int32_t(outfield / 3), int32_t(outfield - 2 * (outfield / 3))};
        // Non-catching hitters have a 12 percent chance for each other column except catcher of 1
        // to 30 extra games. Catchers and pitchers get none elsewhere.
        for (const auto& column : kGamesColumns) {
            int played = 0;
            if (p.position == QLatin1String(column[0]))
                played = int(games);
            else if (!p.pitcher && p.position != QLatin1String("C") && QLatin1String(column[0]) != QLatin1String("C") &&
                     random_.chance(0.12))
                played = random_.between(1, 30);
            row.push_back(int32_t(played));
        }
        players.Row(row);

        db::Params projection{p.id};
        // Here a statistic that was not set becomes 0, which is what fills the rows of the
        // dummies.
        for (const QString& column : statColumns())
            projection.push_back(p.stats.value(column, 0.0));
        for (const QString& column : textColumns())
            projection.push_back(p.texts.value(column));
        const db::Params adp = DemoPlayers::AdpValues(random_, p.adp, 3);
        projection.insert(projection.end(), adp.begin(), adp.end());
        projections.Row(projection);

        // At most one note per player, and the rookie note goes first: an injured rookie still has
        // the injury mark in the players table.
        if (p.rookie)
            notes.Row({p.id, "rookie", QStringLiteral("First full season in the majors.")});
        else if (injured)
            notes.Row({p.id, "injury", QStringLiteral("Spent time on the disabled list last season.")});
    }
}

void BaseballDemo::writeHistory(DemoWriter& writer) const
{
    DemoWriter::Table batters = writer.Into(
        QStringLiteral("BatterPerformanceHistory"),
        {"playerId", "year", "Dollars", "G", "VAM", "TPX", "AB", "AVG", "R", "HR", "RBI", "SB", "SO"});
    DemoWriter::Table pitchers = writer.Into(
        QStringLiteral("PitcherPerformanceHistory"),
        {"playerId", "year", "Dollars", "G", "VAM", "TPX", "IP", "WHIP", "ERA", "W", "K", "S"});
    for (int year : kHistorySeasons) {
        // Rows are held back until the season is complete, because the average needs them all.
        std::vector<db::Params> hitterRows;
        std::vector<db::Params> pitcherRows;
        for (const Player& p : players_) {
            // Players without quality and rookies have no past. For 2015 the test ends before the
            // draw and all others have a row; further back a row is missing with a chance of 12
            // percent for 2014, 24 for 2013 and 36 for 2012.
            if (p.quality == 0 || p.rookie || (year < 2015 && random_.chance(0.12 * (2015 - year))))
                continue;
            // One factor for the whole season, so that a player's counts rise and fall together.
            const double f = random_.uniform(0.75, 1.15);
            const QHash<QString, double>& s = p.stats;
            // Quality 1 with a factor of 1 is worth 38 - 3 = 35; a quality of 0.05 would come out
            // below zero and is set to 0.
            const double dollars = std::round(std::max(0.0, p.quality * 38 * f - 3));
            // Quality 0.3 is the zero point: 0.8 with a factor of 1 gives 20, and weaker players
            // go negative.
            const double vam = std::round((p.quality - 0.3) * 40 * f * 10) / 10;
            const double tpx = std::round(s.value("tpx") * f * 1000) / 1000;
            if (p.pitcher) {
                // Rates are worked out from the unscaled projection, as the season's factor would
                // cancel out, and get a small noise of their own. The lower limit of 1 for innings
                // and at-bats avoids a division by zero.
                const double ip = std::round(s.value("pIP") * f);
                pitcherRows.push_back({p.id, int32_t(year), dollars, std::round(s.value("pG") * f), vam, tpx, ip,
                                       std::round((s.value("pH") + s.value("pBB")) / std::max(1.0, s.value("pIP")) *
                                                  random_.uniform(0.93, 1.07) * 100) / 100,
                                       std::round(9 * s.value("pER") / std::max(1.0, s.value("pIP")) *
                                                  random_.uniform(0.88, 1.12) * 100) / 100,
                                       std::round(s.value("pW") * f), std::round(s.value("pK") * f),
                                       std::round(s.value("pS") * f)});
            } else {
                const double ab = std::round(s.value("ab") * f);
                hitterRows.push_back({p.id, int32_t(year), dollars, std::round(s.value("g") * f), vam, tpx, ab,
                                      std::round(s.value("h") / std::max(1.0, s.value("ab")) *
                                                 random_.uniform(0.92, 1.08) * 1000) / 1000,
                                      std::round(s.value("r") * f), std::round(s.value("hr") * f),
                                      std::round(s.value("rbi") * f), std::round(s.value("sb") * f),
                                      std::round(s.value("so") * f)});
            }
        }
        for (auto* rows : {&hitterRows, &pitcherRows}) {
            // The row lists are told apart by address, so each goes to its own table.
            DemoWriter::Table& table = rows == &hitterRows ? batters : pitchers;
            // Each season closes with a row under player id -1 that holds the plain mean of every
            // column after id and year: 10 and 15 dollars give 12.5. Both lists must hold at least
            // one row, since the first gives the width and the count is the divisor.
            db::Params average{int32_t(-1), int32_t(year)};
            for (size_t column = 2; column < rows->front().size(); ++column) {
                double sum = 0;
                for (const db::Params& row : *rows)
                    sum += row[column].doubleValue();
                average.push_back(std::round(sum / double(rows->size()) * 1000) / 1000);
            }
            for (const db::Params& row : *rows)
                table.Row(row);
            table.Row(average);
        }
    }
}

namespace {

// The statistics of the period tables: the projections' column and the period tables' field.
constexpr const char* kHittingPeriodStats[][2] = {
    {"g", "g"},   {"ab", "ab"}, {"h", "h"},   {"doubles", "doubles"}, {"triples", "triples"}, {"hr", "hr"},
    {"r", "r"},   {"rbi", "rbi"}, {"bb", "bb"}, {"so", "so"}, {"sb", "sb"}, {"cs", "cs"}, {"sac", "sac"},
    {"hbp", "hbp"}, {"ibb", "ibb"}, {"err", "err"}, {"dp", "dp"},
};
// The first name finds the projected value and the second names the column, which drops the prefix
// that sets pitching apart in the projections.
constexpr const char* kPitchingPeriodStats[][2] = {
    {"pG", "g"},   {"pGS", "gs"}, {"pQS", "qs"}, {"pGF", "gf"}, {"pW", "w"},   {"pL", "l"},   {"pS", "s"},
    {"pBS", "bs"}, {"pHD", "hd"}, {"pCG", "cg"}, {"pSH", "sh"}, {"pIP", "ip"}, {"pH", "h"},   {"pHR", "hr"},
    {"pBB", "bb"}, {"pK", "k"},   {"pER", "er"}, {"pBFP", "bfp"}, {"pTB", "tb"},
};

using PeriodStats = std::span<const char* const[2]>;

// A view over one of two tables of different length, 17 hitting and 19 pitching statistics. Column
// lists and rows both walk it, which keeps them in step.
PeriodStats periodStats(bool pitcher)
{
    return pitcher ? PeriodStats(kPitchingPeriodStats) : PeriodStats(kHittingPeriodStats);
}

// Counts that only add up as a season line does: no more hits than at-bats, no more extra-base
// hits than hits, starts within games, batters faced from innings, hits and walks.
void makeConsistent(QHash<QString, double>& s, bool pitcher)
{
    if (!pitcher) {
        // The order matters, as each limit uses values already cut. With 5 hits, 2 home runs, no
        // triples and 4 doubles, the doubles come down to 3.
        s["h"] = std::min(s["h"], s["ab"]);
        s["hr"] = std::min(s["hr"], s["h"]);
        s["triples"] = std::min(s["triples"], s["h"] - s["hr"]);
        s["doubles"] = std::min(s["doubles"], s["h"] - s["hr"] - s["triples"]);
        s["cs"] = std::min(s["cs"], s["sb"]);
        s["ibb"] = std::min(s["ibb"], s["bb"]);
        return;
    }
    // Starts are cut to games first, then quality starts and complete games to starts, shutouts to
    // complete games, and games finished to the games that were not started.
    s["pGS"] = std::min(s["pGS"], s["pG"]);
    s["pQS"] = std::min(s["pQS"], s["pGS"]);
    s["pCG"] = std::min(s["pCG"], s["pGS"]);
    s["pSH"] = std::min(s["pSH"], s["pCG"]);
    s["pGF"] = std::min(s["pGF"], s["pG"] - s["pGS"]);
    s["pHR"] = std::min(s["pHR"], s["pH"]);
    // Raised, not cut: each hit is worth at least one base.
    s["pTB"] = std::max(s["pTB"], s["pH"]);
    s["pBFP"] = std::round(3 * s["pIP"] + s["pH"] + s["pBB"]);
}

}  // namespace

void BaseballDemo::writeInSeason(DemoWriter& writer) const
{
    // Two weeks into a season of 183 days: the season to date holds a share of each projection,
    // the last 30 days are the season to date, the last 7 days about half of it. Every player
    // has a row, those without a projection a row of zeros.
    struct Period {
        const char* batters;
        const char* pitchers;
    };
    // The position in this list links the period to its two tables and to its line in the array
    // further down, so the three must keep the same order.
    const Period periods[] = {
        {"InSeasonBatter7", "InSeasonPitcher7"}, {"InSeasonBatter30", "InSeasonPitcher30"},
        {"InSeasonBatterYTD", "InSeasonPitcherYTD"}};
    std::vector<DemoWriter::Table> batters;
    std::vector<DemoWriter::Table> pitchers;
    for (const Period& period : periods) {
        auto fields = [](bool pitcher) {
            QStringList names{QStringLiteral("playerId")};
            for (const auto& stat : periodStats(pitcher))
                names << QString::fromUtf8(stat[1]);
            return names;
        };
        batters.push_back(writer.Into(QString::fromUtf8(period.batters), fields(false)));
        pitchers.push_back(writer.Into(QString::fromUtf8(period.pitchers), fields(true)));
    }
    for (const Player& p : players_) {
        // 14 of 183 days is about 0.077, varied by half either way for each player: 150 projected
        // games come to about 11 at the middle.
        const double playingTime = 14.0 / 183 * random_.uniform(0.5, 1.5);
        QHash<QString, double> season;
        QHash<QString, double> week;
        for (const auto& stat : periodStats(p.pitcher)) {
            const QString key = QString::fromUtf8(stat[0]);
            season[key] = std::round(p.stats.value(key) * playingTime * random_.uniform(0.8, 1.2));
        }
        // Must come before the week is derived, so that the week starts from counts that already
        // fit together.
        makeConsistent(season, p.pitcher);
        for (const auto& stat : periodStats(p.pitcher)) {
            const QString key = QString::fromUtf8(stat[0]);
            week[key] = std::round(season[key] * random_.uniform(0.35, 0.65));
        }
        // Each count was drawn and rounded by itself, so they can clash again: 10 at-bats and 8
        // hits may become 4 and 5, and the hits are then cut to 4.
        makeConsistent(week, p.pitcher);
        // The 30-day and season lines are the same object, so those two tables get equal rows.
        const QHash<QString, double>* lines[] = {&week, &season, &season};
        for (size_t i = 0; i < std::size(periods); ++i) {
            db::Params row{p.id};
            for (const auto& stat : periodStats(p.pitcher))
                row.push_back(lines[i]->value(QString::fromUtf8(stat[0])));
            (p.pitcher ? pitchers : batters)[i].Row(row);
        }
    }
}
