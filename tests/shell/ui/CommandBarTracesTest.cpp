/*
 * Starts the program once for each debug word and checks which trace boxes the building of the
 * command bars shows. The word goes in through the start, and the evidence comes from the recorded
 * prompts and the err.txt log in the data area. The full word is compared box by box in order,
 * "debug4" by its filtered boxes, and the other words by what must be absent.
 */
#include "MainWindowFixture.h"

#include <QFile>

namespace {

// The command bars' build under a debug word: "debug" shows its trace boxes in their order (and
// logs two of them), "debug4" the boxes around the Reporting menu, a numbered point only its own
// text, and no word none of them.
class CommandBarTracesTest : public MainWindowStartFixture, public testing::WithParamInterface<const char*> {
protected:
    // The debug settings are globals that outlive the test, so a word left set would reach the
    // next start in the same process. They are cleared first so that the base's teardown already
    // runs without them.
    void TearDown() override
    {
        gDebugWord.clear();
        gDebugBoxes = false;
        MainWindowStartFixture::TearDown();
    }
};

const QStringList boxes{"Start CJ_load",
                        "CJ_load 1",
                        "CJ_load 2",
                        "Start Menus",
                        "CJ_load 3",
                        "CJ_load 4",
                        "CJ_load 5",
                        "CJ_load 6",
                        "CJ_load 7",
                        "CJ_load 8",
                        "CJ_load 9",
                        "Toolbars",
                        "Recalc layout",
                        "Tool bar",
                        "Tool bar icons",
                        "EnableCustomization",
                        "CommandBars.ShowTabWorkspace",
                        "DockingPaneManager.CreatePane",
                        "Search Pane",
                        "List Pane",
                        "Filter Pane",
                        "Top Pane",
                        "frmProperties",
                        "TabWorkspace",
                        "frmProperties.RefreshTabs"};

TEST_P(CommandBarTracesTest, TheWordShowsTheBuildsTracePoints)
{
    const QString word = QLatin1String(GetParam());
    ASSERT_TRUE(start(word));
    QApplication::processEvents();
    const QStringList prompts = messages.prompts();
    const qsizetype from = prompts.indexOf(QStringLiteral("Start CJ_load"));
    const qsizetype to = prompts.indexOf(QStringLiteral("After CJ_Load"));
    QFile log(dataFile(QStringLiteral("err.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    if (word == QLatin1String("debug")) {
        ASSERT_GE(from, 0);
        ASSERT_GT(to, from);
        // The closing box is left out: with from at 3 and to at 28, prompts 3 to 27 are compared,
        // 25 in all. A missing, extra or misplaced box fails.
        EXPECT_EQ(prompts.mid(from, to - from), boxes);
        EXPECT_TRUE(logged.contains(QStringLiteral("Start CJ_load")));
        EXPECT_TRUE(logged.contains(QStringLiteral("Start Menus")));
        return;
    }
    EXPECT_FALSE(logged.contains(QStringLiteral("Start Menus")));
    // The filter is case-sensitive, so "After CJ_Load" does not pass it.
    if (word == QLatin1String("debug4")) {
        // The demo league stores no report: the boxes around the menu only.
        EXPECT_EQ(prompts.filter(QStringLiteral("CJ_load")),
                  (QStringList{"CJ_load 7", "CJ_load 7.1", "CJ_load 7.2", "CJ_load 7.3"}));
        return;
    }
    for (const QString& box : boxes)
        EXPECT_FALSE(prompts.contains(box)) << box.toStdString();
    // The count takes whole texts equal to the word, not boxes that merely contain it.
    if (!word.isEmpty()) {
        EXPECT_EQ(prompts.count(word), 1) << word.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Words, CommandBarTracesTest, testing::Values("debug", "debug4", "cj0", "cj3", "41", "47", ""),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The framework accepts no empty test name, so the empty word needs a
                             // name of its own; "41" becomes "word_41".
                             const std::string word = info.param;
                             return word.empty() ? std::string("none") : "word_" + word;
                         });

}  // namespace
