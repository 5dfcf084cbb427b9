/*
 * Pins the static command tables: menus, toolbar buttons, dock panes and the title of the top 100
 * pane. Each table is built on request from a few arguments, mainly the edition (football or
 * baseball) and the season, so the tests call it with both editions and compare. Many checks go by
 * position, which means that inserting or moving an entry requires changing the indexes and id
 * lists here as well.
 */
#include "shell/CommandTable.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The ampersands stay in the captions, so a changed access key fails the comparison too.
QStringList menuCaptions(bool baseball)
{
    QStringList captions;
    for (const MenuEntry& menu : CommandTable::Menus(baseball, 2016))
        captions << menu.caption;
    return captions;
}

// Searches all menus of the edition, so false means that the command is in none of them.
bool hasItem(bool baseball, int id)
{
    for (const MenuEntry& menu : CommandTable::Menus(baseball, 2016))
        for (const CommandEntry& item : menu.items)
            if (item.id == id)
                return true;
    return false;
}

TEST(CommandTableTest, EightMenusInFootballSevenInBaseball)
{
    EXPECT_EQ(menuCaptions(false), QStringList({"&File", "&League", "&Player", "&Draft", "&Schedule", "&Reporting",
                                                "&Online", "&Help"}));
    EXPECT_EQ(menuCaptions(true),
              QStringList({"&File", "&League", "&Player", "&Draft", "&Reporting", "&Online", "&Help"}));
    EXPECT_TRUE(hasItem(false, 248));
    // Football has 248 under Online and 232 under Schedule; baseball drops the single item in one
    // case and the whole menu in the other.
    EXPECT_FALSE(hasItem(true, 248));
    EXPECT_FALSE(hasItem(true, 232));
}

// Each menu holds exactly its items, in order; "*" marks an item that starts a group.
TEST(CommandTableTest, EachMenuHoldsExactlyItsItemsInOrder)
{
    const QStringList football = {"&File: 103 187 *113 145 204 143 144 *104",
                                  "&League: 235 186 148 236 243 244",
                                  "&Player: 237 149 172 173",
                                  "&Draft: 5004 5011 *160 161 203 162 218",
                                  "&Schedule: 232 233 234",
                                  "&Reporting: 150 241 206 205 249",
                                  "&Online: 163 240 250 301 248",
                                  "&Help: 164 229 *228 165 167"};
    for (bool baseball : {false, true}) {
        QStringList menus;
        for (const MenuEntry& menu : CommandTable::Menus(baseball, 2016)) {
            QStringList items;
            for (const CommandEntry& item : menu.items)
                items << (item.groupStart ? "*" : "") + QString::number(item.id);
            menus << menu.caption + ": " + items.join(' ');
        }
        QStringList expected = football;
        if (baseball) {
            // Removing Schedule at index 4 moves Online from 6 to 5, so the next line hits the
            // right entry only after this one.
            expected.removeAt(4);
            expected[5] = "&Online: 163 240 250 301";
        }
        EXPECT_EQ(menus, expected) << baseball;
    }
}

TEST(CommandTableTest, TheImportItemNamesLastSeasonAndRepairRostersIsHidden)
{
    const std::vector<MenuEntry> menus = CommandTable::Menus(false, 2016);
    // Season 2016 gives 2015 in the caption. The item is 236, the fourth in the League menu.
    EXPECT_EQ(menus[1].items[3].caption, "&Import 2015 Leagues");
    const std::vector<CommandEntry>& help = menus.back().items;
    const auto repair = std::find_if(help.begin(), help.end(), [](const CommandEntry& e) { return e.id == 229; });
    // Stops the test before the iterator is dereferenced if 229 is absent. A hidden item remains
    // in the table and is only flagged.
    ASSERT_NE(repair, help.end());
    EXPECT_TRUE(repair->hidden);
}

TEST(CommandTableTest, ThePlainProjectionsButtonCarriesTheEditionsTooltip)
{
    for (bool baseball : {false, true}) {
        const std::vector<CommandEntry> buttons = CommandTable::Toolbar(baseball);
        // Must hold before the fixed indexes below are used; both editions have the same number of
        // buttons.
        ASSERT_EQ(buttons.size(), 15u);
        EXPECT_EQ(buttons[5].id, 149);
        EXPECT_EQ(buttons[6].caption, "&Projections");
        EXPECT_TRUE(buttons[6].tooltip.contains(baseball ? "1,200 MLB players" : "700 NFL players"));
        EXPECT_TRUE(buttons[0].iconAndCaption);
        EXPECT_FALSE(buttons[7].iconAndCaption);
    }
}

TEST(CommandTableTest, TheTop100PaneFollowsTheLeague)
{
    EXPECT_EQ(CommandTable::DockPanes("T", true)[3].width, 300);
    EXPECT_EQ(CommandTable::DockPanes("T", false)[3].width, 285);
    // The period text appears only in the last of these three titles; the first has a fixed hint
    // in its place and the second has no suffix.
    EXPECT_EQ(CommandTable::Top100Title(false, false, "Preseason"), "Top 100 VAM (Vam is Recommended Sort)");
    EXPECT_EQ(CommandTable::Top100Title(true, false, "Preseason"), "Top 100");
    EXPECT_EQ(CommandTable::Top100Title(true, true, "30 Day"), "Top 100 VAM (30 Day)");
}

}  // namespace
