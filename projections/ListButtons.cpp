/*
 * Holds the position buttons of both editions as fixed tables, each built once on first use, and
 * hands out the one for the running edition. ListIndex turns a button's key into a player type, so
 * several buttons can lead to the same list.
 */
#include "projections/ListButtons.h"

#include "common/Edition.h"
#include "league/Converters.h"

namespace ListButtons {

namespace {

// Plain literals keep the tables below readable; buttons() turns them into the strings of a
// ListButton.
struct Row {
    const char* key;
    const char* caption;
    grid::Twips left, width;
};

std::vector<ListButton> buttons(std::initializer_list<Row> rows)
{
    std::vector<ListButton> result;
    for (const Row& row : rows)
        result.push_back({QString::fromLatin1(row.key), QString::fromLatin1(row.caption), row.left, row.width});
    return result;
}

}  // namespace

const std::vector<ListButton>& ForEdition()
{
    // QB starts at 120 and ends at 120 + 495 = 615, which leaves 105 twips before RB at 720.
    static const std::vector<ListButton> football = buttons({
        {"QB", "QB", 120, 495},
        {"RB", "RB", 720, 495},
        {"WR", "WR", 1320, 495},
        {"TE", "TE", 1920, 495},
        {"K", "K", 2520, 495},
        {"TDEF", "Team Def", 3120, 1200},
        {"DB", "DB", 4440, 495},
        {"DL", "DL", 5040, 495},
        {"LB", "LB", 5640, 495},
    });
    // A wider gap sets the two group buttons apart: RP ends at 6450 + 495 = 6945 and "All Batters"
    // starts at 7545.
    static const std::vector<ListButton> baseball = buttons({
        {"C", "C", 120, 495},
        {"1B", "1B", 600, 495},
        {"CN", "CN", 1095, 495},
        {"2B", "2B", 1575, 495},
        {"MI", "MI", 2055, 495},
        {"SS", "SS", 2535, 495},
        {"3B", "3B", 3030, 495},
        {"OF", "OF", 3510, 495},
        {"LF", "LF", 3990, 495},
        {"CF", "CF", 4470, 495},
        {"RF", "RF", 4965, 495},
        {"DH", "DH", 5460, 495},
        {"P", "P", 5955, 495},
        {"RP", "RP", 6450, 495},
        {"All Batters", "All Batters", 7545, 1095},
        {"All Pitchers", "All Pitchers", 8640, 1095},
    });
    return Edition::IsBaseball() ? baseball : football;
}

int16_t ListIndex(const ListButton& button)
{
    return Converters::PlayerTypeFromPosition(button.key);
}

}  // namespace ListButtons
