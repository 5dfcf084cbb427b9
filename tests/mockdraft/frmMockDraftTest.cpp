/*
 * Drives the real mock-draft window over a fixture league: a run that is paused and can be
 * resumed, the commands that open the window on a given tab, and the fit of its texts in a small
 * workspace. Input goes in through widgets or the presenter, and results are read from the
 * presenter's grids and the widgets' state. A league fixture has to exist before the window is
 * built and loaded, and each test deletes its window while that fixture is still alive.
 */
#include "mockdraft/frmMockDraft.h"

#include "MockDraftLeague.h"
#include "shell/CommandRegistry.h"
#include "shell/CommandTable.h"
#include "support/WidgetApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Finds a button by its exact caption and gives nullptr if there is none. Captions change with the
// state of the draft, so a caller that needs the same button later must keep the pointer.
QPushButton* button(QWidget& window, const QString& text)
{
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(frmMockDraftTest, AStartedRunPausedThroughTheProgressWindowLeavesItsPicksListed)
{
    EnsureWidgetApplication();
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    auto* window = new frmMockDraft;
    window->resize(1500, 900);
    window->presenter().Load();
    window->show();
    EXPECT_EQ(window->windowTitle(), "Drafting");
    QPushButton* start = button(*window, QStringLiteral("Start Mock Draft"));
    ASSERT_NE(start, nullptr);
    // The box is changed through the widget, not the presenter, so the check after the loop also
    // proves that the click state reaches the presenter's controls.
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Ask before drafting players for My Team"))
            box->setChecked(false);
    EXPECT_EQ(window->presenter().controls().checks.at(MockDraftPresenter::askMe), 0);

    // Set before the click because the whole run, up to the pause, happens inside click(). The
    // grid then has 7 rows: the heading and six picks.
    fixture.progress.pauseAfter = 6;
    start->click();
    EXPECT_EQ(window->presenter().fgDrafted().Rows(), 7);
    EXPECT_EQ(start->text(), "Resume Mock Draft");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(button(*window, QStringLiteral("Clear Draft"))->isEnabled());
    EXPECT_TRUE(button(*window, QStringLiteral("Reset Defaults"))->isEnabled());
    EXPECT_GT(window->presenter().fgIntell().Rows(), 1);

    window->presenter().mnuDraftIntel();
    EXPECT_EQ(window->findChild<QTabWidget*>()->currentIndex(), 2);
    // A picture of the window is saved only when the environment variable gives a path for it.
    if (const QByteArray shot = qgetenv("MOCKDRAFT_SHOT"); !shot.isEmpty())
        window->grab().save(QString::fromLocal8Bit(shot));
    delete window;
}

// The draft-intelligence command (the baseball setup's "Draft Intel" link) opens the window on its
// "Draft Settings" tab; the plain command on its first.
TEST(frmMockDraftTest, TheDraftIntelCommandOpensTheDraftSettingsTab)
{
    EnsureWidgetApplication();
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    frmMockDraft::Register();
    // The int cast gives both pairs the same type, which the braced list needs to be deduced.
    for (const auto& [id, tab] : {std::pair{int(CommandTable::DraftIntelId), 2}, std::pair{218, 0}}) {
        CommandControl control;
        control.id = id;
        ASSERT_TRUE(CommandRegistry::Run(control)) << id;
        frmMockDraft* window = frmMockDraft::Current();
        ASSERT_NE(window, nullptr) << id;
        const auto* tabs = window->findChild<QTabWidget*>();
        // Only the third tab is tied to a fixed caption; for the first, the index comparison that
        // follows decides.
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), tab == 2 ? "Draft Settings" : tabs->tabText(0)) << id;
        EXPECT_EQ(tabs->currentIndex(), tab) << id;
        delete window;
    }
    // The registry is shared by the process, so both commands are taken out again before other
    // tests run.
    CommandRegistry::Unregister(218);
    CommandRegistry::Unregister(CommandTable::DraftIntelId);
}

// The texts a widget shows are whole in its place: a wrapped label is tall enough for its lines,
// any other label or button is as wide as its text, and the place lies inside the window.
void expectWhole(QWidget& window, QWidget& shown, const QString& what)
{
    // Positions are relative to the direct parent, so they are mapped to the window first: a label
    // at 10,5 on a page at 0,30 is checked at 10,35.
    const QRect place(shown.mapTo(&window, QPoint()), shown.size());
    EXPECT_TRUE(window.rect().contains(place)) << what.toStdString() << " at " << place.x() << "," << place.y();
    auto* label = qobject_cast<QLabel*>(&shown);
    // A wrapped label may be narrower than its text, so its width proves nothing; what matters is
    // the height its lines need at the present width.
    if (label && label->wordWrap())
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what.toStdString();
    else
        EXPECT_LE(shown.sizeHint().width(), shown.width()) << what.toStdString();
}

// In the room a 1024 by 700 screen leaves beside the Top 100 pane every page of the window is whole
// without the workspace scrolling, and the Draft Intel names fit their column.
TEST(frmMockDraftTest, EveryPageIsWholeInASmallWorkspace)
{
    EnsureWidgetApplication();
    for (const char* sport : {"FB", "BB"}) {
        MockDraftLeague fixture(sport);
        ASSERT_TRUE(fixture.present()) << sport;
        auto* window = new frmMockDraft;
        window->presenter().Load();
        window->resize(700, 500);
        window->show();
        auto* tabs = window->findChild<QTabWidget*>();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // A page that has just been made current gets its final layout through posted events.
            // Measuring before they are handled would read old sizes.
            QApplication::processEvents();
            const QString page = QString::fromLatin1(sport) + u' ' + tabs->tabText(tab) + u' ';
            EXPECT_LE(window->minimumSizeHint().width(), 700) << page.toStdString();
            for (QWidget* w : window->findChildren<QWidget*>()) if (w->isVisible() && w->minimumSizeHint().width() > 300) qDebug() << w->metaObject()->className() << w->objectName() << w->minimumSizeHint() << w->minimumWidth() << w->sizeHint() << w->width();
            EXPECT_LE(window->minimumSizeHint().height(), 500) << page.toStdString();
            // Widgets on the other tabs are not visible now and are left to the round in which
            // their own page is current.
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    expectWhole(*window, *label, page + label->text().left(40));
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->isVisible() && !button->text().isEmpty())
                    expectWhole(*window, *button, page + button->text());
        }
        const grid::GridModel& intel = window->presenter().fgIntell();
        const int player = intel.ColIndex(QStringLiteral("PLAYER"));
        // Without this the loop over the names would pass on an empty grid. Row 0 is the heading,
        // so the loop starts at 1.
        ASSERT_GT(intel.Rows(), 1) << sport;
        for (int r = 1; r < intel.Rows(); ++r)
            EXPECT_LT(intel.TextWidth(intel.TextMatrix(r, player), true), intel.ColWidth(player))
                << sport << " " << intel.TextMatrix(r, player).toStdString();
        delete window;
    }
}

}  // namespace
