/*
 * Maps a pane title to its kind by exact, case-sensitive comparison; an unknown title becomes
 * Generic.
 */
#include "shell/PaneKind.h"

PaneKind PaneKindFromTitle(const QString& title)
{
    if (title == QLatin1String("Search"))
        return PaneKind::Search;
    // Only the prefix counts, so longer titles match too.
    if (title.startsWith(QLatin1String("Top 100")))
        return PaneKind::Top100;
    if (title == QLatin1String("Detail"))
        return PaneKind::Detail;
    if (title == QLatin1String("Projections Filter"))
        return PaneKind::Filter;
    if (title == QLatin1String("Lists"))
        return PaneKind::Lists;
    return PaneKind::Generic;
}
