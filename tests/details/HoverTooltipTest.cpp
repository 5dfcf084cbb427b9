/*
 * Checks the tooltip that follows the mouse over grid cells. When the pointer enters another cell,
 * a callback supplies a title and a text, which are composed with a dashed rule between them and
 * handed to an optional show function. The global gShowTooltips switches this off, so the fixture
 * turns it on before and after each test.
 */
#include "details/HoverTooltip.h"

#include "common/ProgramOptions.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class HoverTooltipTest : public ::testing::Test {
protected:
    void SetUp() override { gShowTooltips = true; }
    void TearDown() override { gShowTooltips = true; }

    // Records each cell it is asked about, so tests can tell a fresh question from a skipped one.
    // Column 3 stands for a cell without an explanation.
    HoverTooltip hover{[this](int row, int col) {
        asked << QStringLiteral("%1,%2").arg(row).arg(col);
        if (col == 3)
            return HoverTooltip::Explanation{};
        return HoverTooltip::Explanation{QStringLiteral("Goal"), QStringLiteral("Column %1").arg(col)};
    }};
    QStringList asked;
};

TEST_F(HoverTooltipTest, ComposesTitleRuleAndWrappedText)
{
    const QString seventy(70, u'x');
    EXPECT_EQ(HoverTooltip::Compose(QStringLiteral("Goal"), seventy),
              QStringLiteral("Goal\r\n--------------------------------\r\n") + seventy);
    // The first line takes 68 letters and " bb", 71 characters in all. The blank before "bb" comes
    // too early for a break; the one before "cc" is replaced by the line break.
    const QString longer = QString(68, u'a') + QStringLiteral(" bb cc");
    EXPECT_EQ(HoverTooltip::Compose(QStringLiteral("T"), longer),
              QStringLiteral("T\r\n") + QString(32, u'-') + QStringLiteral("\r\n") + QString(68, u'a') +
                  QStringLiteral(" bb\r\ncc"));
}

TEST_F(HoverTooltipTest, FollowsThePointerFromCellToCell)
{
    // The starting cell is 0, 0: entering it first shows nothing.
    hover.MouseMove(0, 0);
    EXPECT_TRUE(asked.isEmpty());
    hover.MouseMove(2, 1);
    // Staying in the same cell asks nothing again.
    hover.MouseMove(2, 1);
    EXPECT_EQ(asked, QStringList{"2,1"});
    EXPECT_TRUE(hover.Text().startsWith(QStringLiteral("Goal\r\n")));
    EXPECT_TRUE(hover.Text().endsWith(QStringLiteral("Column 1")));
    // Outside the cells nothing happens.
    hover.MouseMove(-1, 2);
    hover.MouseMove(3, -1);
    EXPECT_EQ(asked.size(), 1);
    // A cell without an explanation empties the tooltip.
    hover.MouseMove(2, 3);
    EXPECT_EQ(hover.Text(), QString());
    // The pointer now comes from 2, 3, so cell 0, 0 counts as a change and is asked about, unlike
    // on the first entry.
    hover.MouseMove(0, 0);
    EXPECT_EQ(asked.last(), QStringLiteral("0,0"));
}

TEST_F(HoverTooltipTest, SwitchedOffKeepsTheLastText)
{
    QStringList shown;
    hover.SetShow([&shown](const QString& text) { shown << text; });
    hover.MouseMove(1, 1);
    // The switch takes effect at the next move: cell 1, 2 neither calls the show function nor
    // replaces the text of column 1.
    gShowTooltips = false;
    hover.MouseMove(1, 2);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(hover.Text().endsWith(QStringLiteral("Column 1")));
}

TEST_F(HoverTooltipTest, AFailingExplanationIsPassedOver)
{
    HoverTooltip failing([](int, int) -> HoverTooltip::Explanation { throw std::runtime_error("no cell"); });
    // The exception from the callback must not leave MouseMove, and the text stays empty.
    EXPECT_NO_THROW(failing.MouseMove(1, 1));
    EXPECT_EQ(failing.Text(), QString());
}

}  // namespace
