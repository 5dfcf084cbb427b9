/*
 * Runs the detail control inside the real projections form, where list selections, tab changes and
 * broadcast events pass through the form's presenter to the host and its panes. Further tests
 * measure the laid out widgets to show that headings, tabs, name line and pictures stay whole and
 * apart when the window is narrow. openForm must run first in each test: it opens the league,
 * registers the control and shows the form that creates it. Events have to be processed after
 * resizing or selecting before sizes and visibility are read.
 */
#include "details/QtTopProjCtl.h"

#include "details/DetailsFixture.h"
#include "details/HistoryKeys.h"
#include "draft/RosterBoardWindow.h"
#include "platform/grid/GridListener.h"
#include "platform/gridview/GridView.h"
#include "projections/DetailArea.h"
#include "projections/frmProjections.h"
#include "shell/AppEventBroadcast.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTextBrowser>

namespace {

class QtTopProjCtlTest : public DetailsFixture {
protected:
    void SetUp() override
    {
        DetailsFixture::SetUp();
        // QApplication keeps references to argc and argv for its whole life, so they are static
        // and not locals. A process may hold just one instance, which is why it is created on
        // first use and shared by later tests.
        static int argc = 1;
        static char name[] = "QtTopProjCtlTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void TearDown() override
    {
        // The form goes first, since its panes read the board and the league; the board follows,
        // and the fixture's league comes last.
        form.reset();
        RosterBoard::Unload();
        DetailsFixture::TearDown();
    }

    void openForm(const char* sport)
    {
        openLeague(sport);
        // Registered before the form is built, because the form creates its detail control during
        // construction and the lookup below would otherwise find none.
        QtTopProjCtl::Register();
        form = std::make_unique<frmProjections>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
        control = form->findChild<QtTopProjCtl*>();
        ASSERT_TRUE(control);
        form->resize(1600, 1000);
        form->Show();
        // Lets the show and layout events run, so that the sizes and visibility the tests read are
        // the final ones.
        QApplication::processEvents();
    }
    // Saved for a look when SCREENSHOT_DIR names a folder.
    void keepScreenshot(const QString& file)
    {
        const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
        if (!folder.isEmpty())
            form->grab().save(QDir(folder).filePath(file));
    }

    std::unique_ptr<frmProjections> form;
    // Belongs to the form as its child and is not deleted here; the pointer is no longer valid
    // once the form is reset.
    QtTopProjCtl* control = nullptr;
};

TEST_F(QtTopProjCtlTest, FootballShowsTheSelectedListsPlayerInTheHistoryTab)
{
    openForm("FB");
    EXPECT_EQ(control->count(), 1);
    EXPECT_EQ(control->tabText(0), QStringLiteral("Historical"));
    EXPECT_TRUE(control->isVisible());
    EXPECT_GT(control->width(), 300);
    PaneProjHistorical& pane = *control->host().frmHistorical;
    EXPECT_EQ(pane.fgAdvanced().TextMatrix(0, 2), QStringLiteral("Pass YD"));
    // No row has been selected by the test yet: opening the form is enough to show row 1 of the
    // first list. The expected text goes through the same formatting as the pane's cells.
    EXPECT_EQ(pane.fgAdvanced().TextMatrix(1, 2), HistoryKeys::FormatStat(QStringLiteral("Pass YD"),
                                                                          cell(0, 1, "Pass YD")));
    EXPECT_EQ(control->HistoricalRowTitles().first(), QStringLiteral("2016 P"));
    // A selection in the list reaches the pane.
    form->presenter().RowChanged(0, 3, 1);
    EXPECT_EQ(pane.fgAdvanced().TextMatrix(1, 2), HistoryKeys::FormatStat(QStringLiteral("Pass YD"),
                                                                          cell(0, 3, "Pass YD")));
    EXPECT_TRUE(control->findChild<QTextBrowser*>()->isVisible());
    keepScreenshot(QStringLiteral("details-fb.png"));

    // The presenter is resized after the click so that the layout is worked out again with the top
    // part hidden.
    form->presenter().btnHideTopClick();
    form->presenter().Resize(20000, 14000);
    EXPECT_FALSE(control->isVisible());
}

TEST_F(QtTopProjCtlTest, BaseballImpactFollowsSelectionAndPicks)
{
    openForm("BB");
    // Without a board the pane would have no team totals, and the need checked below would stay
    // empty.
    RosterBoard::CreateHidden();
    ASSERT_EQ(control->count(), 3);
    EXPECT_EQ(control->tabText(1), QStringLiteral("Impact"));
    // Takes the id of the player in the list's second row, and must bring the Impact tab to the
    // front as well as find him.
    form->presenter().LocatePlayerSelectImpact(QString::number(table(0).GetPlayerId(table(0).GetRealRow(1))));
    QApplication::processEvents();
    EXPECT_EQ(control->currentIndex(), 1);
    PaneProjImpact& impact = *control->host().frmImpact;
    form->presenter().RowChanged(0, 2, 1);
    ASSERT_GT(impact.fg().Rows(), 2);
    EXPECT_FALSE(impact.fg().TextMatrix(2, 4).isEmpty());
    // The user's empty team needs the whole goal.
    ASSERT_EQ(impact.fg().TextMatrix(2, 0), QStringLiteral("HR"));
    // The need is 0 - 250 = -250; a shortfall is shown in parentheses and in red.
    EXPECT_EQ(impact.fg().TextMatrix(2, 3), QStringLiteral("(250)"));
    EXPECT_EQ(impact.fg().Style(2, 3).fore, grid::Rgb(255, 0, 0));
    keepScreenshot(QStringLiteral("details-bb-impact.png"));
    // Hovering a cell shows its explanation as the grid's tooltip.
    auto* impactView = control->widget(1)->findChild<grid::GridView*>();
    ASSERT_TRUE(impactView);
    // The mouse event carries only zeros here, so the cell under the pointer has to be set
    // beforehand; the explanation is chosen from it.
    impact.fg().SetMouseCell(3, 5);
    impact.fg().Raise(&grid::GridListener::MouseMove, 0, 0, 0.0, 0.0);
    EXPECT_TRUE(impactView->toolTip().startsWith(QStringLiteral("Impact\r\n----")));
    EXPECT_TRUE(impactView->toolTip().endsWith(QStringLiteral("How this player will impact your remaining Needs")));

    // A pick reaches the pane through the broadcast: the grid is filled again without a player.
    AppEventBroadcast broadcast;
    AppEventClass record;
    record.playerId = table(0).GetPlayerId(table(0).GetRealRow(4));
    record.position = QStringLiteral("OF");
    // Overwrites a category name so that a refill can be seen: the text disappears only if the
    // pane writes its rows again.
    impact.fg().SetTextMatrix(2, 0, QStringLiteral("stale"));
    // Sent straight through the broadcast without installing it as the application's raiser, so
    // there is nothing to restore afterwards.
    broadcast.BroadcastAppEvent(nullptr, QStringLiteral("PlayerDrafted"), record);
    EXPECT_NE(impact.fg().TextMatrix(2, 0), QStringLiteral("stale"));
    EXPECT_EQ(impact.fg().TextMatrix(2, 4), QString());

    // Changes the page as a click on a tab would; the host's own selection has to follow it.
    control->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(control->host().SelectedTab(), 2);
    form->presenter().RowChanged(0, 2, 1);
    EXPECT_FALSE(control->host().frmForecaster->fg().TextMatrix(2, 0).isEmpty());
    keepScreenshot(QStringLiteral("details-bb-forecaster.png"));
}

// Every heading of the Forecaster tab stands whole in its cell, each name over its two columns
// wrapped within the cell's height ("Injury/PT Factor" over two narrow columns takes two lines).
TEST_F(QtTopProjCtlTest, TheForecastersHeadingsStandWholeInTheirCells)
{
    openForm("BB");
    control->setCurrentIndex(2);
    form->presenter().RowChanged(0, 2, 1);
    QApplication::processEvents();
    const grid::GridModel& g = control->host().frmForecaster->fg();
    auto* view = control->widget(2)->findChild<grid::GridView*>();
    ASSERT_TRUE(view);
    const QTableView* cells = view->body();
    QFont font(g.Options().FontName);
    font.setPointSizeF(g.Options().FontSize);
    // Measured in the grid's own font and in bold, as a lighter face would give widths that are
    // too small.
    font.setBold(true);
    const QFontMetrics metrics(font, view);
    for (const int width : {1600, 1024}) {
        form->resize(width, 1000);
        QApplication::processEvents();
        // These are the heading rows; the rows of values are not measured.
        for (const int row : {0, 1, 3, 4})
            for (int col = 0; col < g.Cols(); ++col) {
                const QString text = g.TextMatrix(row, col);
                if (col > 0 && g.TextMatrix(row, col - 1) == text)
                    continue;  // one merged cell with the column before
                // Adds up the widths of neighbouring columns with the same text, since they are
                // drawn as one cell. Two columns of 40, for example, give 80.
                int across = cells->columnWidth(col);
                for (int next = col + 1; next < g.Cols() && g.TextMatrix(row, next) == text; ++next)
                    across += cells->columnWidth(next);
                // The text is wrapped to the cell's width less 4 for the margins, 76 in the
                // example above. The height of 1000 is only generous room, so the result tells how
                // tall the wrapped text really gets.
                const QRect needed = metrics.boundingRect(QRect(0, 0, across - 4, 1000), Qt::AlignCenter | Qt::TextWordWrap, text);
                EXPECT_LE(needed.height(), cells->rowHeight(row))
                    << "width " << width << ": \"" << text.toStdString() << "\" in row " << row;
            }
    }
}

// In the window a 1024 by 700 screen leaves beside the side panes, and in wider ones, the detail
// area stands whole: the name line's text is whole or cut at its end with "...", every tab shows its
// whole caption, the badge and the notes icon cover no tab, the history grid keeps every heading whole and scrolls, and the detail
// control leaves the games frame uncovered.
void expectDetailAreaWholeAtEveryWidth(frmProjections& form, QtTopProjCtl& control)
{
    // Moves a widget's rectangle to screen coordinates, because widgets with different parents can
    // only be compared there.
    const auto global = [](const QWidget* w, QRect r) { return QRect(w->mapToGlobal(r.topLeft()), r.size()); };
    QTabBar* tabs = control.findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    const grid::GridModel& g = control.host().frmHistorical->fgAdvanced();
    QWidget* frameTop = control.parentWidget();
    // The games frame has no name to search for and is recognised by its "1B" label. It stays null
    // when no such label exists, and the check at the end is then skipped.
    QWidget* games = nullptr;
    for (QLabel* label : frameTop->findChildren<QLabel*>())
        if (label->text() == QLatin1String("1B"))
            games = label->parentWidget();
    // The widths run from roomy to very narrow on the same form, so each layout also has to
    // recover from the one before. Several rows are tried because names differ in length.
    for (const int width : {1600, 600, 380}) {
        form.resize(width, 700);
        for (const int row : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", row " << row);
            form.presenter().RowChanged(0, row, 1);
            QApplication::processEvents();
            const QString name = form.presenter().detailArea().display().playerName;
            QLabel* nameLine = nullptr;
            std::vector<QLabel*> pictures;
            // Only direct children are taken: they share one parent, so their geometries can be
            // compared without conversion.
            for (QLabel* label : frameTop->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                // A name that was cut no longer matches as text, but its label carries the full
                // name as tooltip, so either match identifies it.
                if (label->isVisible() && (label->text() == name || label->toolTip() == name))
                    nameLine = label;
                if (label->isVisible() && !label->pixmap().isNull())
                    pictures.push_back(label);
            }
            ASSERT_TRUE(nameLine) << name.toStdString();
            const QString shown = nameLine->text();
            // A shortened name must be a true beginning of the full one. For "Abcdef" shown as
            // "Abc…", dropping the last character leaves "Abc"; the ellipsis is a single
            // character.
            if (shown != name) {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
                EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
            }
            // Guards against text that runs past its label without having been shortened.
            EXPECT_LE(nameLine->fontMetrics().horizontalAdvance(shown), nameLine->width()) << shown.toStdString();
            EXPECT_FALSE(pictures.empty());
            // Every tab stands whole in its row, which needs no scroll buttons.
            std::vector<QRect> tabRow;
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->isTabVisible(t)) {
                    EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(t))) << tabs->tabText(t).toStdString();
                    tabRow.push_back(global(tabs, tabs->tabRect(t)));
                }
            // QTabBar shows its scroll buttons, which are tool buttons, as soon as the tabs do not
            // fit; a visible one means that some tab is out of reach.
            for (QWidget* button : tabs->findChildren<QToolButton*>())
                EXPECT_FALSE(button->isVisible());
            EXPECT_LE(global(&control, control.rect()).right(), global(&form, form.rect()).right());
            for (QLabel* picture : pictures) {
                EXPECT_FALSE(picture->geometry().intersects(nameLine->geometry()));
                // The pictures and the tabs have different parents, so this comparison uses screen
                // coordinates, unlike the one with the name line.
                for (const QRect& tab : tabRow)
                    EXPECT_FALSE(global(picture, picture->rect()).intersects(tab));
            }
            // Columns keep at least the width of their heading even when the window is narrower
            // than their sum; the grid scrolls instead of squeezing them.
            for (int c = 0; c < g.Cols(); ++c)
                EXPECT_GE(g.ColWidth(c), g.TextWidth(g.DisplayText(0, c), true)) << g.TextMatrix(0, c).toStdString();
            if (games && games->isVisible()) {
                EXPECT_FALSE(control.geometry().intersects(games->geometry()));
            }
        }
    }
}

TEST_F(QtTopProjCtlTest, TheFootballDetailAreaStaysWholeInANarrowWindow)
{
    openForm("FB");
    expectDetailAreaWholeAtEveryWidth(*form, *control);
    // The helper leaves the form at its last size, 380 by 700 with row 3 selected, so that is what
    // the picture shows.
    keepScreenshot(QStringLiteral("details-fb-narrow.png"));
}

TEST_F(QtTopProjCtlTest, TheBaseballDetailAreaStaysWholeInANarrowWindow)
{
    // Baseball has more tabs than football in the same width, which makes it the harder case for
    // the tab row.
    openForm("BB");
    expectDetailAreaWholeAtEveryWidth(*form, *control);
    keepScreenshot(QStringLiteral("details-bb-narrow.png"));
}

}  // namespace
