/*
 * Invents a football season and writes it out as database tables and a player id map. The
 * constructor builds teams and players in memory; the const writers then turn them into rows. Each
 * player's quality drives his statistics, these give his points, and the points decide his draft
 * rank and feed his history. Construction and writing draw from one shared generator, so adding,
 * removing or moving a draw changes all data drawn after it, and writing the base twice gives
 * different rows.
 */
#include "data/generator/FootballDemo.h"

#include "data/generator/DemoNames.h"
#include "data/generator/DemoPlayers.h"
#include "platform/runtime/Error.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct TeamFact {
    const char* code;
    const char* conference;
    const char* name;
};

// The professional teams of 2016 and their codes.
constexpr TeamFact kTeams[] = {
    {"ARI", "NFC", "Arizona Cardinals"},    {"ATL", "NFC", "Atlanta Falcons"},
    {"BAL", "AFC", "Baltimore Ravens"},     {"BUF", "AFC", "Buffalo Bills"},
    {"CAR", "NFC", "Carolina Panthers"},    {"CHI", "NFC", "Chicago Bears"},
    {"CIN", "AFC", "Cincinnati Bengals"},   {"CLE", "AFC", "Cleveland Browns"},
    {"DAL", "NFC", "Dallas Cowboys"},       {"DEN", "AFC", "Denver Broncos"},
    {"DET", "NFC", "Detroit Lions"},        {"GBP", "NFC", "Green Bay Packers"},
    {"HOU", "AFC", "Houston Texans"},       {"IND", "AFC", "Indianapolis Colts"},
    {"JAC", "AFC", "Jacksonville Jaguars"}, {"KCC", "AFC", "Kansas City Chiefs"},
    {"LAR", "NFC", "Los Angeles Rams"},     {"MIA", "AFC", "Miami Dolphins"},
    {"MIN", "NFC", "Minnesota Vikings"},    {"NEP", "AFC", "New England Patriots"},
    {"NOS", "NFC", "New Orleans Saints"},   {"NYG", "NFC", "New York Giants"},
    {"NYJ", "AFC", "New York Jets"},        {"OAK", "AFC", "Oakland Raiders"},
    {"PHI", "NFC", "Philadelphia Eagles"},  {"PIT", "AFC", "Pittsburgh Steelers"},
    {"SDC", "AFC", "San Diego Chargers"},   {"SEA", "NFC", "Seattle Seahawks"},
    {"SFO", "NFC", "San Francisco 49ers"},  {"TBB", "NFC", "Tampa Bay Buccaneers"},
    {"TEN", "AFC", "Tennessee Titans"},     {"WAS", "NFC", "Washington Redskins"},
};

// The type goes into positionCategoryId and may be shared: DL, LB and DB are all type 6. The count
// is how many players makePlayers invents for the position.
struct PositionFact {
    const char* position;
    int type;
    int count;
};

// The order matters twice: it numbers the positions from 1 in FBPositions, and it is the order in
// which players are made, and so the order of ids and draws.
constexpr PositionFact kPositions[] = {
    {"QB", 0, 60}, {"RB", 1, 120}, {"WR", 2, 170}, {"TE", 3, 70}, {"K", 4, 35},
    {"D", 5, 32},  {"DL", 6, 80},  {"LB", 6, 80},  {"DB", 6, 90},
};

constexpr const char* kDummyPositions[] = {"QB", "RB", "WR", "TE", "K", "LB", "DB", "DL"};
constexpr int kDummiesPerPosition = 10;
// Ids tell the kinds of player apart. Invented players start at 3 and rise by at most 40 each, so
// the 705 of them end at 28,163 at the latest; placeholders take 50000 to 50079 and defences 60000
// to 60031. WriteRtsPlayerMap depends on these ranges.
constexpr int32_t kFirstDummyId = 50000;
constexpr int32_t kFirstDefenceId = 60000;
constexpr int kHistorySeasons[] = {2015, 2014, 2013, 2012};

// The FBProjections statistics, in table order.
const QStringList& statColumns()
{
    static const QStringList columns = QStringLiteral(
        "games passYd passAtt passComp passTd passInt games300 rushYd rushAtt rushTd targets receptions "
        "recYd recTd totalTd games100 redZone fumbles twoPts td1to10 td10to20 td20to30 td30to40 td40to50 "
        "td50plus prAtt prYds prTd krAtt krYds krTd fg17to29 fg30to39 fg40to49 fg50plus fgAtt pat patMissed "
        "defTd defInt defSacks defFumRec safeties stTd ptsAllowed ydsAllowed tackles assists sacks fumRec "
        "interceptions idpTd passDef forcedFumbles tfl qualityStarts schedule")
                                          .split(u' ');
    return columns;
}

double round1(double value)
{
    return std::round(value * 10) / 10;
}

// Touchdown lengths: most are short, a few long.
void touchdownBands(DemoRandom& random, QHash<QString, double>& s)
{
    const char* bands[] = {"td1to10", "td10to20", "td20to30", "td30to40", "td40to50", "td50plus"};
    const double shape[] = {0.38, 0.22, 0.14, 0.10, 0.07, 0.09};
    double weights[6];
    double sum = 0;
    // The bands are shares of the touchdowns, not counts. Each weight is varied by up to 30
    // percent first, and the division by the sum has to wait until all six are known; it brings
    // them back to a total of 1, apart from rounding to three decimals.
    for (int i = 0; i < 6; ++i)
        sum += weights[i] = shape[i] * random.uniform(0.7, 1.3);
    for (int i = 0; i < 6; ++i)
        s[bands[i]] = std::round(weights[i] / sum * 1000) / 1000;
}

}  // namespace

// The steps build on each other: players and defences take their team codes from teams_, and
// ranking needs the points of both. The placeholders come after the ranking, so they do not take
// part in it.
FootballDemo::FootballDemo(DemoRandom& random) : random_(random)
{
    makeTeams();
    // Passed on by reference, so the ids keep rising from one position to the next instead of
    // starting over.
    int32_t nextId = 3;
    for (const PositionFact& fact : kPositions)
        if (QLatin1String(fact.position) != QLatin1String("D"))
            makePlayers(QString::fromUtf8(fact.position), fact.count, nextId);
    makeDefences();
    rankAdp();
    makeDummies();
}

void FootballDemo::makeTeams()
{
    // Bye weeks repeat in a cycle of ten, from week 4 to week 13: ARI at index 0 gets week 4, DEN
    // at index 9 week 13 and DET at index 10 week 4 again.
    for (size_t i = 0; i < std::size(kTeams); ++i)
        teams_.push_back({QString::fromUtf8(kTeams[i].code), QString::fromUtf8(kTeams[i].conference),
                          QString::fromUtf8(kTeams[i].name), int(4 + i % 10)});
}

void FootballDemo::makePlayers(const QString& position, int count, int32_t& nextId)
{
    // A new name source for each position, so names are kept unique within the position.
    DemoNames names(random_);
    // Quality falls with the rank: about 1 for the first player, 0.30 halfway down (e^-1.2) and
    // 0.09 at the end, each varied by up to 10 percent. It stays above 0, which the writers test
    // before they give a player notes or history. The last three of a position become free agents
    // and use up no draw for a team; the others pick one of the 32 teams.
    for (int rank = 0; rank < count; ++rank) {
        Player player;
        player.id = nextId;
        nextId += random_.between(1, 40);
        const DemoNames::Name name = names.Next();
        player.listed = name.listed();
        player.full = name.full();
        player.position = position;
        // A few stars, a deep middle and a long tail, with some noise in the order.
        player.quality = std::clamp(std::exp(-2.4 * rank / count) * random_.uniform(0.9, 1.1), 0.02, 1.0);
        // Free agents sit at the end of the list.
        player.team = rank >= count - 3 ? QStringLiteral("FA") : teams_[size_t(random_.between(0, 31))].code;
        player.rookie = random_.chance(0.12);
        player.birthday = player.rookie ? DemoPlayers::Birthday(random_, 21, 23) : DemoPlayers::Birthday(random_, 23, 35);
        // Needs position and quality to be set already, as both choose the formulas. The number of
        // draws differs by position.
        project(player);
        players_.push_back(player);
    }
}

// Makes one defence per team, with the id offset equal to the team's index; WriteRtsPlayerMap
// subtracts the offset again to find the host id. Quality is drawn evenly here instead of falling
// with the index, so the team order says nothing about strength. Birthdays stay empty and are
// written as Null.
void FootballDemo::makeDefences()
{
    for (size_t i = 0; i < teams_.size(); ++i) {
        Player player;
        player.id = kFirstDefenceId + int32_t(i);
        player.listed = teams_[i].name;
        player.full = teams_[i].name;
        player.position = QStringLiteral("D");
        player.team = teams_[i].code;
        player.quality = random_.uniform(0.05, 1.0);
        project(player);
        players_.push_back(player);
    }
}

void FootballDemo::WriteRtsPlayerMap(const QString& path) const
{
    // The host's ids of the team defences 60000 to 60030, as the host numbers them.
    static constexpr int32_t kDefenceHostIds[] = {144, 79,  99,  139, 174, 44,  74,  69,  84,  64,  154,
                                                  59,  114, 119, 49,  169, 194, 164, 104, 159, 184, 134,
                                                  149, 129, 124, 89,  94,  54,  179, 189, 109};
    // The season's rows the host is known to hold; the key 9005 shares the host id 44 with the
    // defence 60005.
    static constexpr std::pair<int32_t, int32_t> kSeasonRows[] = {
        {3, 12607}, {194, 12586}, {204, 11497}, {244, 10441}, {254, 12778}, {9005, 44}, {15486, 14585},
    };
    QByteArray text;
    QSet<int32_t> given;
    // These rows are written whether or not a player with that id exists. Remembering their keys
    // stops the loop below from giving the same id a second row; the first quarterback, for
    // example, always has id 3 and keeps host id 12607.
    for (const auto& [playerId, hostId] : kSeasonRows) {
        text += QByteArray::number(playerId) + '\t' + QByteArray::number(hostId) + '\n';
        given.insert(playerId);
    }
    for (const Player& player : players_) {
        if (given.contains(player.id))
            continue;
        // Three cases follow. A defence looks up its host id by team index, an invented player
        // gets his id plus 20000 (id 1000 becomes 21000), and a placeholder gets no row. The sum
        // is at most 48,163 and always above the largest fixed host id, 14585.
        int32_t hostId = 0;
        if (player.position == u"D") {
            const int32_t index = player.id - kFirstDefenceId;
            // The list holds 31 ids for 32 defences, so the last one, 60031, is left out of the
            // map.
            if (index >= int32_t(std::size(kDefenceHostIds)))
                continue;
            hostId = kDefenceHostIds[index];
        } else if (player.id < kFirstDummyId) {
            // The demo's own numbering of the host, clear of the defences' ids and the season's rows.
            hostId = 20000 + player.id;
        } else {
            continue;
        }
        text += QByteArray::number(player.id) + '\t' + QByteArray::number(hostId) + '\n';
    }
    QFile file(path);
    // A write that stores fewer bytes than the text holds raises the same error as a file that
    // cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        rt::Raise(rt::errFileNotFound, QStringLiteral("Cannot write ") + path, QStringLiteral("demodata"));
}

// Makes ten placeholders for each of eight positions, all free agents. They never pass through
// project, so their statistics are written as zeros.
void FootballDemo::makeDummies()
{
    int32_t id = kFirstDummyId;
    for (const char* position : kDummyPositions) {
        for (int n = 1; n <= kDummiesPerPosition; ++n) {
            Player player;
            player.id = id++;
            player.listed = DemoPlayers::DummyName(position, n);
            player.full = player.listed;
            player.position = QString::fromUtf8(position);
            player.team = QStringLiteral("FA");
            players_.push_back(player);
        }
    }
}

void FootballDemo::project(Player& p)
{
    DemoRandom& r = random_;
    const double q = p.quality;
    // Reading a key that was not set yet yields 0 and also inserts it, so a statistic must be
    // assigned before another is derived from it.
    auto& s = p.stats;
    // Varies a value by up to 15 percent either way and cuts it off at 0. An argument that
    // contains a draw of its own takes that draw first.
    auto vary = [&r](double value) { return std::max(0.0, value * r.uniform(0.85, 1.15)); };
    s["games"] = std::round(std::clamp(12 + 4 * q + r.normal(0, 1), 8.0, 16.0));
    s["schedule"] = round1(r.uniform(-3, 3));
    s["qualityStarts"] = std::round(s["games"] * (0.2 + 0.6 * q));
    if (p.position == QLatin1String("QB")) {
        // Volume comes from quality and the rest follows from volume, so the line stays
        // consistent. With quality 0.5 the base is 425 attempts; at 7 yards each that makes 2975
        // yards, and at 140 yards per touchdown 21 touchdowns.
        s["passAtt"] = std::round(vary(200 + 450 * q));
        s["passComp"] = std::round(s["passAtt"] * r.uniform(0.58, 0.68));
        s["passYd"] = std::round(s["passAtt"] * r.uniform(6.4, 7.8));
        s["passTd"] = std::round(s["passYd"] / r.uniform(125, 160));
        s["passInt"] = std::round(s["passAtt"] * r.uniform(0.018, 0.032));
        // Counts one game for every 260 yards beyond 2800: 2975 yards give 0.67, rounded to 1.
        // Without the lower limit a weak passer would get a negative number.
        s["games300"] = std::round(std::max(0.0, (s["passYd"] - 2800) / 260));
        s["rushAtt"] = std::round(vary(20 + 45 * r.unit()));
        s["rushYd"] = std::round(s["rushAtt"] * r.uniform(2.5, 5.5));
        s["rushTd"] = std::round(s["rushYd"] / 120);
        s["fumbles"] = std::round(r.uniform(1, 7));
        s["twoPts"] = std::round(r.uniform(0, 3));
        s["totalTd"] = s["passTd"] + s["rushTd"];
        touchdownBands(r, s);
        p.points = s["passYd"] / 25 + s["passTd"] * 4 - s["passInt"] * 2 + s["rushYd"] / 10 + s["rushTd"] * 6;
    } else if (p.position == QLatin1String("RB") || p.position == QLatin1String("WR") ||
               p.position == QLatin1String("TE")) {
        const bool rb = p.position == QLatin1String("RB");
        const bool wr = p.position == QLatin1String("WR");
        // Only the chosen branch draws. A back of quality 1 has a base of 315 carries, while
        // receivers get up to 12 and tight ends up to 3, regardless of quality.
        s["rushAtt"] = std::round(rb ? vary(25 + 290 * q) : r.uniform(0, wr ? 12 : 3));
        s["rushYd"] = std::round(s["rushAtt"] * r.uniform(3.6, 4.9));
        s["rushTd"] = std::round(s["rushYd"] / r.uniform(110, 150));
        // For a receiver of quality 0.5 the base is 102.5 targets. If 103 remain after variation
        // and rounding, a catch rate of 0.64 gives 66 receptions.
        s["targets"] = std::round(vary(rb ? 10 + 75 * q : wr ? 25 + 155 * q : 15 + 120 * q));
        s["receptions"] = std::round(s["targets"] * r.uniform(rb ? 0.72 : 0.58, rb ? 0.82 : 0.70));
        s["recYd"] = std::round(s["receptions"] * r.uniform(rb ? 7 : wr ? 12.5 : 10.5, rb ? 9 : wr ? 14.5 : 12));
        s["recTd"] = std::round(s["recYd"] / r.uniform(rb ? 220 : 150, rb ? 300 : 190));
        s["totalTd"] = s["rushTd"] + s["recTd"];
        // Starts at 650 combined yards and adds a game for every 190 more: 1410 yards give 4.
        s["games100"] = std::round(std::max(0.0, (s["rushYd"] + s["recYd"] - 650) / 190));
        s["redZone"] = std::round((s["rushAtt"] + s["targets"]) * r.uniform(0.08, 0.14));
        s["fumbles"] = std::round(r.uniform(0, 3));
        s["twoPts"] = std::round(r.uniform(0, 2));
        touchdownBands(r, s);
        // About one player in five also returns kicks and punts. For the others the keys stay
        // absent and are written as 0, and the six draws are not made.
        if (r.chance(0.2)) {
            s["prAtt"] = std::round(r.uniform(5, 35));
            s["prYds"] = std::round(s["prAtt"] * r.uniform(6, 11));
            s["prTd"] = std::round(r.uniform(0, 1.4));
            s["krAtt"] = std::round(r.uniform(5, 40));
            s["krYds"] = std::round(s["krAtt"] * r.uniform(20, 26));
            s["krTd"] = std::round(r.uniform(0, 1.2));
        }
        // Ten yards are worth a point and a touchdown six. Receptions, fumbles and return
        // statistics do not count.
        p.points = s["rushYd"] / 10 + s["recYd"] / 10 + s["totalTd"] * 6;
    } else if (p.position == QLatin1String("K")) {
        s["fgAtt"] = std::round(vary(22 + 16 * q));
        const double made = std::round(s["fgAtt"] * r.uniform(0.78, 0.92));
        s["fg50plus"] = std::round(made * r.uniform(0.05, 0.15));
        s["fg40to49"] = std::round(made * r.uniform(0.25, 0.35));
        s["fg17to29"] = std::round(made * r.uniform(0.25, 0.35));
        // The remainder goes here instead of a rounded share of its own, so the four distances add
        // up to the field goals made. With 25 made and shares of 0.1, 0.3 and 0.3, the others take
        // 3, 8 and 8, which leaves 6.
        s["fg30to39"] = made - s["fg50plus"] - s["fg40to49"] - s["fg17to29"];
        s["pat"] = std::round(vary(26 + 26 * q));
        s["patMissed"] = std::round(r.uniform(0, 3));
        // Each field goal made counts 3.4 points whatever its distance, and each miss costs one.
        p.points = made * 3.4 + s["pat"] - s["patMissed"] - (s["fgAtt"] - made);
    } else if (p.position == QLatin1String("D")) {
        s["defTd"] = std::round(r.uniform(0.5, 2 + 3 * q));
        s["defInt"] = std::round(vary(9 + 10 * q));
        s["defSacks"] = std::round(vary(26 + 24 * q));
        s["defFumRec"] = std::round(vary(6 + 8 * q));
        s["safeties"] = std::round(r.uniform(0, 1.6));
        s["stTd"] = std::round(r.uniform(0, 2.5));
        // Quality works downwards here and in the yards: a better defence allows less. The points
        // below reward fewer than 24 allowed per game over 16 games: 290 in a season is 18.125 per
        // game and earns 23.5 points, while 384 or more earns nothing.
        s["ptsAllowed"] = std::round(vary(430 - 140 * q));
        s["ydsAllowed"] = std::round(vary(6100 - 1200 * q));
        p.points = s["defTd"] * 6 + s["defInt"] * 2 + s["defSacks"] + s["defFumRec"] * 2 + s["safeties"] * 2 +
                   s["stTd"] * 6 + std::max(0.0, 24 - s["ptsAllowed"] / 16) * 4;
    } else {
        // The remaining positions are DL, LB and DB; whatever is neither DL nor LB gets the
        // defensive back's numbers. Their points do not enter the draft ranking and serve the
        // history tables alone.
        const bool dl = p.position == QLatin1String("DL");
        const bool lb = p.position == QLatin1String("LB");
        s["tackles"] = std::round(vary(dl ? 18 + 40 * q : lb ? 40 + 90 * q : 35 + 60 * q));
        s["assists"] = std::round(vary(dl ? 6 + 18 * q : lb ? 15 + 30 * q : 5 + 15 * q));
        s["sacks"] = round1(vary(dl ? 1 + 11 * q : lb ? 0.5 + 6 * q : 2 * r.unit()));
        s["interceptions"] = std::round(dl ? r.uniform(0, 0.6) : lb ? r.uniform(0, 3) : vary(0.5 + 5 * q));
        s["passDef"] = std::round(vary(dl ? 1 + 3 * q : lb ? 2 + 6 * q : 4 + 14 * q));
        s["forcedFumbles"] = std::round(r.uniform(0, 1 + 3 * q));
        s["fumRec"] = std::round(r.uniform(0, 2.5));
        s["idpTd"] = std::round(r.uniform(0, 1.3));
        s["safeties"] = std::round(r.uniform(0, 0.6));
        s["tfl"] = std::round(vary(dl ? 3 + 12 * q : lb ? 3 + 10 * q : 1 + 3 * q));
        p.points = s["tackles"] + s["assists"] / 2 + s["sacks"] * 2 + s["interceptions"] * 3 + s["passDef"] +
                   s["idpTd"] * 6;
    }
}

// Ranks in two steps through one field: adp first holds a sorting score and is then overwritten
// with the rank. The vector points into players_, which must not grow while this runs.
void FootballDemo::rankAdp()
{
    // Drafts take offensive players by points, kickers and defences late, defensive players never.
    std::vector<Player*> drafted;
    for (Player& player : players_) {
        const int type = player.position == QLatin1String("K") ? 4 : player.position == QLatin1String("D") ? 5 : 0;
        if (player.position == QLatin1String("DL") || player.position == QLatin1String("LB") ||
            player.position == QLatin1String("DB"))
            continue;
        // Kickers and defences count at 45 percent of their points and quarterbacks at 70, so a
        // quarterback with 300 points sorts as 210, behind a back with 211.
        player.adp = player.points * (type == 0 ? 1.0 : 0.45) * (player.position == QLatin1String("QB") ? 0.7 : 1.0);
        drafted.push_back(&player);
    }
    std::sort(drafted.begin(), drafted.end(), [](const Player* a, const Player* b) { return a->adp > b->adp; });
    // The best 240 of the 487 candidates get ranks 1 to 240. The rest get 0, which AdpValues turns
    // into Nulls.
    for (size_t rank = 0; rank < drafted.size(); ++rank)
        drafted[rank]->adp = rank < 240 ? double(rank + 1) : 0;
}

// All steps but writeWeights draw from the shared generator, so their order is part of the shipped
// data.
void FootballDemo::WriteBase(DemoWriter& writer) const
{
    writeTeamsAndPlayers(writer);
    writeWeights(writer);
    writeMatchups(writer);
    writeHistory(writer);
}

void FootballDemo::writeTeamsAndPlayers(DemoWriter& writer) const
{
    DemoWriter::Table teams = writer.Into(QStringLiteral("FBTeams"), {"teamName", "league", "longTeamName", "byeWeek"});
    for (const Team& team : teams_)
        teams.Row({team.code, team.conference, team.name, int32_t(team.byeWeek)});
    // Free agents carry the team code FA, so it gets a row too, without a bye week.
    teams.Row({"FA", "FA", "Free Agent", rt::Variant::null()});

    DemoWriter::Table positions = writer.Into(QStringLiteral("FBPositions"), {"position", "positionCategoryId", "positionId"});
    int32_t order = 1;
    for (const PositionFact& fact : kPositions)
        positions.Row({fact.position, int32_t(fact.type), order++});

    DemoWriter::Table players = writer.Into(
        QStringLiteral("FBPlayers"),
        {"playerId", "playerName", "longPlayerName", "position", "teamName", "birthday", "rookie", "injuryRisk", "notes"});
    // The rows below must be filled in this same order: id, statistics, then the ADP values.
    QStringList projectionColumns = QStringList{QStringLiteral("playerId")} + statColumns() + DemoPlayers::AdpColumns();
    DemoWriter::Table projections = writer.Into(QStringLiteral("FBProjections"), projectionColumns);
    DemoWriter::Table notes = writer.Into(QStringLiteral("FBPlayerNotes"), {"playerId", "image", "notes"});
    const char* images[] = {"rookie", "injury", "thumbup", "fire", "caution", "risevalue", "dropvalue"};
    for (const Player& p : players_) {
        // The test for quality comes first, so a player of quality 0 uses up no draw here.
        const bool injured = p.quality > 0 && random_.chance(0.08);
        players.Row({p.id, p.listed, p.full, p.position, p.team, p.birthday.isEmpty() ? rt::Variant::null() : p.birthday,
                     int32_t(p.rookie), int32_t(injured), rt::Variant::null()});
        db::Params row{p.id};
        for (const QString& column : statColumns())
            row.push_back(p.stats.value(column, 0.0));
        const db::Params adp = DemoPlayers::AdpValues(random_, p.adp, 2);
        row.insert(row.end(), adp.begin(), adp.end());
        projections.Row(row);
        // A player gets one note at most, and being a rookie goes before being injured. The last
        // case picks from index 2 on, because the first two images belong to the cases above.
        if (p.rookie)
            notes.Row({p.id, "rookie", QStringLiteral("First season in the league.")});
        else if (injured)
            notes.Row({p.id, "injury", QStringLiteral("Missed time last season; watch the preseason reports.")});
        else if (p.quality > 0 && random_.chance(0.1))
            notes.Row({p.id, images[random_.between(2, 6)], QStringLiteral("Role may change this season.")});
    }
}

void FootballDemo::writeWeights(DemoWriter& writer) const
{
    // A week off on the team's bye, the other sixteen weeks alike: the weights add up to 1.
    QHash<QString, int> byes;
    for (const Team& team : teams_)
        byes.insert(team.code, team.byeWeek);
    QStringList columns{QStringLiteral("playerId")};
    for (int week = 1; week <= 17; ++week)
        columns << QStringLiteral("Week%1").arg(week);
    DemoWriter::Table weights = writer.Into(QStringLiteral("FBAdvScoringWeights"), columns);
    for (const Player& p : players_) {
        // FA is not among the teams, so free agents fall back to week 1 as their week off and
        // their weights still add up to 1.
        const int bye = byes.value(p.team, 1);
        // Slot 0 is the id, so a week's number is also its index: a bye in week 4 clears Week4.
        // The other sixteen slots keep 0.0625 each.
        db::Params row(18, rt::Variant(1.0 / 16));
        row[0] = p.id;
        row[size_t(bye)] = 0.0;
        weights.Row(row);
    }
}

void FootballDemo::writeMatchups(DemoWriter& writer) const
{
    QStringList columns{QStringLiteral("teamName"), QStringLiteral("position")};
    for (int week = 1; week <= 17; ++week)
        columns << QStringLiteral("w%1").arg(week);
    columns << QStringLiteral("wSum") << QStringLiteral("wAvg");
    DemoWriter::Table matchups = writer.Into(QStringLiteral("FootballMatchups"), columns);
    for (const Team& team : teams_) {
        for (const char* position : {"QB", "RB", "WR", "TE", "K"}) {
            db::Params row{team.code, position};
            double sum = 0;
            for (int week = 1; week <= 17; ++week) {
                // The bye week counts 0 and takes no draw. That is why the average below divides
                // the 17 values by 16: a sum of 8 gives 0.5.
                const double strength = week == team.byeWeek ? 0 : round1(random_.uniform(-5, 5));
                sum += strength;
                row.push_back(strength);
            }
            // The addends are already rounded to one decimal; rounding the sum again removes the
            // residue of binary addition.
            row.push_back(round1(sum));
            row.push_back(std::round(sum / 16 * 100) / 100);
            matchups.Row(row);
        }
    }
}

void FootballDemo::writeHistory(DemoWriter& writer) const
{
    struct HistoryTable {
        const char* table;
        QStringList positions;
        QStringList keys;
    };
    // Each key is both a column name and the name looked up in the values below. A key without an
    // entry there would silently be written as 0, so the two places have to change together.
    const std::vector<HistoryTable> tables{
        {"QBPerfHist", {"QB"}, {"Pass YD", "Att", "QB Int", "Comp %", "Rush", "TDs", "300 yrd", "QS", "Sch"}},
        {"RBPerfHist", {"RB"}, {"Rush", "YPRU", "Red Zone", "Red %", "Rec", "TDs", "100 yrd", "QS", "Sch"}},
        {"WRTEPerfHist", {"WR", "TE"}, {"Rec", "YPRE", "Target", "Comp %", "Rec Comp", "TDs", "100 yrd", "QS", "Sch"}},
        {"KPerfHist", {"K"}, {"FG17-29", "FG30-39", "FG40-49", "FG50+", "FG-ATT", "M FG", "PAT", "QS", "Sch"}},
        {"DTeamPerfHist", {"D"}, {"Points/G", "Yards/G", "Int", "Sacks", "Yards/Rush", "D TDs", "Fumb", "QS", "Sch"}},
        {"DPlayerPerfHist",
         {"DL", "LB", "DB"},
         {"Tackle", "Assist", "Sacks", "Fum Rec", "F Fumb", "Int", "All TD", "Pass Def", "Sch"}},
    };
    // Returns a percentage with one decimal, or 0 if the divisor is 0: 260 of 425 gives 61.2.
    // Callers that want a plain quotient multiply the divisor by 100, so 1200 yards on 300 carries
    // give 4.0.
    auto ratio = [](double a, double b) { return b > 0 ? std::round(a / b * 1000) / 10 : 0.0; };
    for (const HistoryTable& table : tables) {
        QStringList columns = QStringList{"playerId", "year", "Dollars", "G", "VAM", "TPX"} + table.keys;
        DemoWriter::Table rows = writer.Into(QString::fromUtf8(table.table), columns);
        for (int year : kHistorySeasons) {
            // Rows are held back here until the season is complete, because the average needs all
            // of them.
            std::vector<db::Params> season;
            for (const Player& p : players_) {
                if (!table.positions.contains(p.position) || p.quality == 0)
                    continue;
                // Rookies have no history at all. The others are missing with a chance of 15
                // percent in 2014, 30 in 2013 and 45 in 2012, and with no draw in 2015. Each
                // season decides for itself, so a player can miss 2013 and still appear in 2012.
                if (p.rookie || (year < 2015 && random_.chance(0.15 * (2015 - year))))
                    continue;  // not yet in the league that season
                // One factor scales all counts of the season, so a good year is good in every
                // count. The percentages and per-attempt figures come from the unscaled statistics
                // and stay the same from year to year.
                const double f = random_.uniform(0.7, 1.2);
                const QHash<QString, double>& s = p.stats;
                auto st = [&](const char* column) { return std::round(s.value(QString::fromUtf8(column)) * f); };
                const double games = std::clamp(std::round(s.value("games") * random_.uniform(0.8, 1.05)), 4.0, 16.0);
                // A braced list is evaluated from left to right, which fixes the order of the
                // three draws in it (Sch, M FG, Yards/Rush). All three are made for every row,
                // even if the table has no such column, so reordering the entries can change the
                // data.
                const QHash<QString, double> values{
                    {"Pass YD", st("passYd")},      {"Att", st("passAtt")},
                    {"QB Int", st("passInt")},      {"Comp %", ratio(s.value("passComp"), s.value("passAtt"))},
                    {"Rush", st("rushYd")},         {"TDs", st("totalTd")},
                    {"300 yrd", st("games300")},    {"QS", st("qualityStarts")},
                    {"Sch", round1(random_.uniform(-3, 3))},
                    {"YPRU", ratio(s.value("rushYd"), s.value("rushAtt") * 100)},
                    {"Red Zone", st("redZone")},    {"Red %", ratio(s.value("totalTd"), s.value("redZone"))},
                    {"Rec", st("recYd")},           {"100 yrd", st("games100")},
                    {"YPRE", ratio(s.value("recYd"), s.value("receptions") * 100)},
                    {"Target", st("targets")},      {"Rec Comp", st("receptions")},
                    {"FG17-29", st("fg17to29")},    {"FG30-39", st("fg30to39")},
                    {"FG40-49", st("fg40to49")},    {"FG50+", st("fg50plus")},
                    {"FG-ATT", st("fgAtt")},        {"M FG", std::round(random_.uniform(0, 6))},
                    {"PAT", st("pat")},             {"Points/G", round1(s.value("ptsAllowed") * f / 16)},
                    {"Yards/G", round1(s.value("ydsAllowed") * f / 16)},
                    {"Int", st(p.position == QLatin1String("D") ? "defInt" : "interceptions")},
                    {"Sacks", st(p.position == QLatin1String("D") ? "defSacks" : "sacks")},
                    {"Yards/Rush", round1(random_.uniform(3.5, 4.8))},
                    {"D TDs", st("defTd")},         {"Fumb", st(p.position == QLatin1String("D") ? "defFumRec" : "fumbles")},
                    {"Tackle", st("tackles")},      {"Assist", st("assists")},
                    {"Fum Rec", st("fumRec")},      {"F Fumb", st("forcedFumbles")},
                    {"All TD", st("idpTd")},        {"Pass Def", st("passDef")},
                };
                // These six values match the fixed columns in front of the table's own keys. With
                // quality 1 and a factor of 1 they give 43 dollars and a VAM of 42; below quality
                // 0.3 VAM turns negative, while dollars stop at 0. TPX is points per game, and the
                // lower limit of 4 games keeps its divisor above 0.
                db::Params row{p.id, int32_t(year), std::round(std::max(0.0, p.quality * 45 * f - 2)), games,
                               round1((p.quality - 0.3) * 60 * f), round1(p.points * f / games)};
                for (const QString& key : table.keys)
                    row.push_back(values.value(key));
                season.push_back(row);
            }
            // The position's average of the season under id -1.
            db::Params average{int32_t(-1), int32_t(year)};
            // Starts at 2 to leave out the id and the year. The average covers the whole table, so
            // WR and TE share one row, as do DL, LB and DB. A season without players gets zeros
            // instead of a division by 0.
            for (qsizetype column = 2; column < columns.size(); ++column) {
                double sum = 0;
                for (const db::Params& row : season)
                    sum += row[size_t(column)].doubleValue();
                average.push_back(season.empty() ? 0.0 : round1(sum / double(season.size())));
            }
            for (const db::Params& row : season)
                rows.Row(row);
            rows.Row(average);
        }
    }
}
