/*
 * Checks the two halves of the sort bar: which captions are offered, and what sort each caption
 * asks for. The captions depend on the edition, the fantasy system and the league type, so an
 * edition is in force before the labels are built. A request is then looked up by caption and
 * names its keys as grid column indexes.
 */
#include "projections/SortBar.h"

#include "league/EditionFixture.h"
#include "players/ColumnIndexes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList shown(const SortBar::Labels& labels)
{
    QStringList captions;
    for (const SortBar::Label& label : labels)
        if (label.visible)
            captions << label.caption;
    return captions;
}

TEST(SortBarTest, CaptionsFollowEditionFantasySystemAndLeagueType)
{
    struct Case {
        const char* sport;
        const char* fantasySystem;
        const char* leagueType;
        QStringList captions;
    };
    const Case cases[] = {
        {"FB", "fantasy", "", {"Fantasy Pts", "Name", "Team"}},
        {"BB", "fantasy", "AL", {"Fantasy Pts", "VAM"}},
        {"BB", "roto", "NL only", {"Rotisserie", "VAM"}},
        {"BB", "roto", "NL and AL", {"Rotisserie", "VAM", "NL", "AL", "VAM NL", "VAM AL"}},
    };
    for (const Case& c : cases) {
        EditionScope edition(c.sport);
        const SortBar::Labels labels =
            SortBar::InitSortButtons(QString::fromLatin1(c.fantasySystem), QString::fromLatin1(c.leagueType));
        EXPECT_EQ(shown(labels), c.captions) << c.sport << " " << c.leagueType;
        // Position is in none of the expected lists, so label 1 keeps its caption while hidden.
        EXPECT_EQ(labels[1].caption, QStringLiteral("Position"));
    }
}

TEST(SortBarTest, EachCaptionAsksForItsKeys)
{
    ColumnIndexes c;
    // Each index is different, so a key in a request identifies exactly one column.
    c.FP = 1, c.effFP = 2, c.effDollar = 3, c.VAM = 4, c.PLAYER = 5, c.TM = 6, c.LG = 7;
    struct Case {
        const char* caption;
        const char* fantasySystem;
        int32_t key1;
        bool ascending1;
        int32_t key2;
        bool ascending2;
    };
    // A second key of -1 means there is none. Rotisserie picks effDollar (3) under roto but effFP
    // (2) otherwise; NL and AL share both keys and differ only in the direction of LG.
    const Case cases[] = {
        {"Fantasy Pts", "fantasy", 1, false, -1, false}, {"Rotisserie", "fantasy", 2, false, -1, false},
        {"Rotisserie", "roto", 3, false, -1, false},     {"NL", "roto", 3, false, 7, false},
        {"AL", "roto", 3, false, 7, true},               {"VAM AL", "roto", 4, false, 7, true},
        {"Team", "fantasy", 4, false, 6, true},          {"Name", "fantasy", 5, true, -1, false},
    };
    for (const Case& k : cases) {
        const auto request = SortBar::RequestFor(QString::fromLatin1(k.caption), c, QString::fromLatin1(k.fantasySystem));
        // Stops the test before an empty request is dereferenced.
        ASSERT_TRUE(request) << k.caption;
        EXPECT_EQ(request->key1, k.key1) << k.caption;
        EXPECT_EQ(request->ascending1, k.ascending1) << k.caption;
        EXPECT_EQ(request->key2, k.key2) << k.caption;
        EXPECT_EQ(request->ascending2, k.ascending2) << k.caption;
    }
    EXPECT_FALSE(SortBar::RequestFor(QStringLiteral("Position"), c, QStringLiteral("fantasy")));
}

}  // namespace
