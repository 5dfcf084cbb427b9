/*
 * Decides which sort buttons a league gets and turns a button's caption into one or two sort keys.
 * The caption text is the only link between the two functions, so a caption changed in one must be
 * changed in the other.
 */
#include "projections/SortBar.h"

#include "common/Edition.h"
#include "players/ColumnIndexes.h"

namespace SortBar {

Labels InitSortButtons(const QString& fantasySystem, const QString& leagueType)
{
    Labels labels;
    int shown = 3;
    auto set = [&labels](int i, const char* caption) { labels[size_t(i)].caption = QString::fromLatin1(caption); };
    if (!Edition::IsBaseball()) {
        set(0, "Fantasy Pts");
        set(1, "Position");
        set(2, "Name");
        set(3, "Team");
        shown = 4;
    } else {
        set(0, fantasySystem == QLatin1String("fantasy") ? "Fantasy Pts" : "Rotisserie");
        set(1, "Position");
        set(2, "VAM");
        if (leagueType.contains(QLatin1String("NL")) && leagueType.contains(QLatin1String("AL"))) {
            set(3, "NL");
            set(4, "AL");
            set(5, "VAM NL");
            set(6, "VAM AL");
            shown = 7;
        }
    }
    // Button 1 keeps its caption but never shows: a count of 3 shows buttons 0 and 2, a count of 7
    // shows 0 and 2 to 6.
    for (int i = 0; i < buttonCount; ++i)
        labels[size_t(i)].visible = i < shown && i != 1;
    return labels;
}

std::optional<Request> RequestFor(const QString& caption, const ColumnIndexes& c, const QString& fantasySystem)
{
    const int32_t value = fantasySystem == QLatin1String("fantasy") ? c.effFP : c.effDollar;
    struct Row {
        const char* caption;
        int32_t key1;
        bool ascending1;
        int32_t key2;
        bool ascending2;
    };
    // The second key is sorted after the first and leads: Team groups the rows by TM with the
    // highest VAM first in each team, which needs a second sort that leaves equal rows in their
    // order. Captions without a row here, such as Position, give no request.
    const Row rows[] = {
        {"Fantasy Pts", c.FP, false, -1, false},
        {"Rotisserie", value, false, -1, false},
        {"VAM", c.VAM, false, -1, false},
        {"NL", value, false, c.LG, false},
        {"AL", value, false, c.LG, true},
        {"VAM NL", c.VAM, false, c.LG, false},
        {"VAM AL", c.VAM, false, c.LG, true},
        {"Team", c.VAM, false, c.TM, true},
        {"Name", c.PLAYER, true, -1, false},
    };
    for (const Row& row : rows)
        if (caption == QLatin1String(row.caption))
            return Request{row.key1, row.ascending1, row.key2, row.ascending2};
    return std::nullopt;
}

}  // namespace SortBar
