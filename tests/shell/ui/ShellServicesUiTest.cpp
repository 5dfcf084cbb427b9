/*
 * Drives the main window through its menu actions on the started demo league and checks the menus,
 * dialogs, backup files and tab bars that result. A modal dialog holds up the trigger that opens
 * it, so the step that works on the dialog is queued beforehand and runs inside the dialog's own
 * event loop. Tab icons, colours and layout arrive in later passes of the loop, which is why those
 * cases wait for a state before they measure.
 */
#include "MainWindowFixture.h"

#include "common/ProgressService.h"
#include "common/frmProcessing.h"
#include "shell/QtTabAppearance.h"
#include "shell/frmAbout.h"
#include "shell/frmTipOfTheDay.h"
#include "support/WaitFor.h"
#include "support/XlsxParts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// The caption has to match exactly, ampersand included; without a match the result is null, which
// the callers assert against.
QMenu* menuOf(QMenuBar* bar, const QString& caption)
{
    for (QAction* menu : bar->actions())
        if (menu->text() == caption)
            return menu->menu();
    return nullptr;
}

// Runs the step on the modal dialog that the action opens, then closes it.
void onModal(const std::function<void(QWidget*)>& step)
{
    // Has to be called before the action is triggered, as nothing after the trigger runs until the
    // dialog ends. The step is copied because this function returns before the timer fires, but
    // the locals it refers to must still be alive then. The step itself must close the dialog, or
    // the trigger does not come back. A failed assertion leaves only this lambda, not the test.
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal);
        step(modal);
    });
}

// Where pictures of the windows go for a look by eye, when the environment names a folder.
void keepPicture(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOLVERN_SHOT_DIR");
    // The result of the save is ignored, so a picture that cannot be written does not fail a test.
    if (!folder.isEmpty())
        widget->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

using ShellServicesUiTest = MainWindowFixture;

TEST_F(ShellServicesUiTest, TheStoredReportsFollowTheReportingItemsAndOpenTheirFiles)
{
    RecordingDocumentOpener documents;
    QMenu* reporting = menuOf(window->menuBar(), "&Reporting");
    ASSERT_TRUE(reporting);
    QStringList captions;
    for (QAction* item : reporting->actions())
        captions << item->text();
    // Skips the first five actions, so the stored reports must come straight after them and be the
    // last in the menu.
    EXPECT_EQ(captions.mid(5), QStringList({"Draft Day Primer from 08/01/2016", "Sleepers and Busts from 08/10/2016"}));
    window->presenter().RefreshCommandStates();
    keepPicture(reporting, "reporting");

    QAction* primer = menuAction(window->menuBar(), "&Reporting", "Draft Day Primer from 08/01/2016");
    ASSERT_TRUE(primer && primer->isEnabled());
    primer->trigger();
    // Ends the test unless exactly this one file was opened, so taking the first entry below is
    // valid.
    ASSERT_EQ(documents.opened, QStringList{dataFile("DraftDayPrimer.pdf")});
    QFile written(documents.opened.constFirst());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

TEST_F(ShellServicesUiTest, TheVideosFormASubmenuAfterContentsShownDisabledWithoutAVideoWindow)
{
    QMenu* help = menuOf(window->menuBar(), "&Help");
    ASSERT_TRUE(help);
    const QList<QAction*> items = help->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "&Contents");
    ASSERT_TRUE(items[1]->menu());
    EXPECT_EQ(items[1]->text(), "&Videos");
    // The commands are refreshed before the check, so the videos have to stay disabled through a
    // refresh and not merely start that way.
    window->presenter().RefreshCommandStates();
    QStringList titles;
    for (QAction* video : items[1]->menu()->actions()) {
        titles << video->text();
        EXPECT_FALSE(video->isEnabled());
    }
    EXPECT_EQ(titles, QStringList({"Getting started with your draft", "Setting up your league", "Running a live draft"}));
    keepPicture(help, "help");
}

TEST_F(ShellServicesUiTest, AboutShowsTheVersionCentredOverTheMainWindow)
{
    window->setGeometry(100, 50, 1200, 800);
    QApplication::processEvents();
    QString version;
    int left = 0;
    int aboutWidth = 0;
    // The values are copied out while the dialog is open, and the comparisons follow after it has
    // closed.
    onModal([&](QWidget* modal) {
        auto* about = qobject_cast<frmAbout*>(modal);
        ASSERT_TRUE(about);
        version = about->label("lblVersion")->text();
        left = about->x();
        aboutWidth = about->width();
        keepPicture(about, "about");
        about->reject();
    });
    menuAction(window->menuBar(), "&Help", "&About Quorvantel")->trigger();
    EXPECT_EQ(version, "Version 1.8.23");
    // For a window at x 100 and 1200 wide, a dialog 400 wide belongs at 100 + 600 - 200 = 500.
    EXPECT_EQ(left, window->x() + window->width() / 2 - aboutWidth / 2);
}

TEST_F(ShellServicesUiTest, TipOfTheDayShowsTheShippedTipsAndNextMovesOn)
{
    QString first, second;
    onModal([&](QWidget* modal) {
        auto* tips = qobject_cast<frmTipOfTheDay*>(modal);
        ASSERT_TRUE(tips);
        first = tips->tipLabel()->text();
        keepPicture(tips, "tips");
        // The click runs its handler before it returns, so the label can be read again at once.
        tips->findChild<QPushButton*>("cmdNext")->click();
        second = tips->tipLabel()->text();
        tips->accept();
    });
    menuAction(window->menuBar(), "&Help", "&Tip Of The Day")->trigger();
    EXPECT_TRUE(first.startsWith("Value above mean"));
    EXPECT_NE(second, first);
}

TEST_F(ShellServicesUiTest, BackupCopiesTheDefaultLeagueIntoTheChosenFolderWhileATimerTicks)
{
    // Under the program's progress window, whose bar lets the event loop run during the copy.
    frmProcessing progress(window.get());
    // The service points at a local object and is set back to null below. A return between the two
    // would leave the pointer on a destroyed window, so this stretch of the test body has no
    // assertion that returns.
    SetProgressService(&progress.presenter());
    // A timer that refreshes the commands as the main window's own does, every pass of the loop.
    bool tickedWhileClosed = false;
    QTimer ticks;
    // An interval of zero fires on each pass of the event loop, so ticks also fall into the short
    // time in which the league is closed.
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        // Once true it stays true, although the league is open again by the end. The refresh below
        // therefore also runs without a league database.
        tickedWhileClosed = tickedWhileClosed || !gLeagueDb;
        window->presenter().RefreshCommandStates();
    });
    ticks.start();

    QTemporaryDir target;
    onModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(chooser);
        chooser->setDirectory(target.path());
        chooser->selectFile(target.path());
        // The accept slot is protected in QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(chooser, "accept");
    });
    menuAction(window->menuBar(), "&League", "&Backup/Export Leagues")->trigger();
    ticks.stop();
    SetProgressService(nullptr);
    // Shows that the event loop really ran while the league was closed; without such a tick the
    // case would not test the refresh in that state.
    EXPECT_TRUE(tickedWhileClosed);
    EXPECT_EQ(messages.prompts().last(), "One league successfully backed up");
    EXPECT_TRUE(QFile::exists(target.filePath("customfdb.mdb")));
    EXPECT_TRUE(QFile::exists(target.filePath("shareddb.mdb")));
    // The backup has to leave the league open again, and the command usable after the next
    // refresh.
    EXPECT_TRUE(gLeagueDb);
    window->presenter().RefreshCommandStates();
    EXPECT_TRUE(menuAction(window->menuBar(), "&League", "&Backup/Export Leagues")->isEnabled());
}

TEST_F(ShellServicesUiTest, BackupIntoTheFolderTheChooserOffersCompletes)
{
    // The home folder has no desktop folder here.
    QString offered;
    onModal([&](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(chooser);
        // Read before accepting, so it is the folder the chooser proposed by itself.
        offered = chooser->directory().absolutePath();
        QMetaObject::invokeMethod(chooser, "accept");
    });
    menuAction(window->menuBar(), "&League", "&Backup/Export Leagues")->trigger();
    EXPECT_TRUE(QFileInfo(offered).isDir()) << offered.toStdString();
    EXPECT_EQ(messages.prompts().last(), "One league successfully backed up");
    EXPECT_TRUE(QFile::exists(QDir(offered).filePath("customfdb.mdb")));
}

TEST_F(ShellServicesUiTest, BothTabBarsCarryTheirColoursAndIconSizes)
{
    QTabBar* workspaceTabs = window->workspace()->findChild<QTabBar*>();
    ASSERT_TRUE(workspaceTabs);
    EXPECT_EQ(workspaceTabs->iconSize(), QSize(16, 16));
    EXPECT_TRUE(QtTabAppearance::HasTabColours(*workspaceTabs));
    auto* child = new QWidget;
    child->setWindowTitle("Rosters");
    // The workspace takes ownership of the child through its subwindow, so the test does not
    // delete it.
    window->workspace()->addSubWindow(child)->show();
    ASSERT_TRUE(WaitFor([&] { return workspaceTabs->count() == 1 && !workspaceTabs->tabIcon(0).isNull(); }));

    menuAction(window->menuBar(), "&Player", "&Player Search")->trigger();
    // The docks lay out their tabs, then the look follows in a later pass.
    QTabBar* paneTabs = nullptr;
    // The bars of docked panes are direct children of the main window, so the search cannot pick
    // up the workspace's bar, which lies deeper. Three tabs stand for the three panes of the
    // group. The condition includes colours and icon, since a bar can be visible before it is
    // decorated.
    ASSERT_TRUE(WaitFor([&] {
        for (QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
            if (bar->isVisible() && bar->count() == 3 && QtTabAppearance::HasTabColours(*bar) && !bar->tabIcon(0).isNull())
                paneTabs = bar;
        return paneTabs != nullptr;
    }));
    EXPECT_EQ(paneTabs->iconSize(), QSize(32, 32));
    EXPECT_TRUE(QtTabAppearance::HasTabColours(*paneTabs));
    EXPECT_FALSE(paneTabs->tabIcon(0).isNull());
    EXPECT_NE(QtTabAppearance::TabColour(0), QtTabAppearance::TabColour(1));
    keepPicture(window.get(), "main");
}

TEST_F(ShellServicesUiTest, ThePaneGroupShowsEveryTabWithItsWholeCaption)
{
    window->resize(1024, 700);
    window->show();
    menuAction(window->menuBar(), "&Player", "&Player Search")->trigger();
    QTabBar* paneTabs = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
            if (bar->isVisible() && bar->count() == 3 && !bar->tabIcon(2).isNull())
                paneTabs = bar;
        return paneTabs != nullptr;
    }));
    const QStringList captions{"Search", "Lists", "Projections Filter"};
    // The decoration and the layout pass it asks for run after the tabs come.
    WaitFor([&] { return paneTabs->rect().contains(paneTabs->tabRect(2)) && paneTabs->elideMode() == Qt::ElideNone; });
    for (int i = 0; i < paneTabs->count(); ++i) {
        SCOPED_TRACE(paneTabs->tabText(i).toStdString());
        EXPECT_EQ(paneTabs->tabText(i), captions[i]);
        const QRect tab = paneTabs->tabRect(i);
        // Inside the bar's visible part, and wide enough for the icon, the caption and the margins.
        EXPECT_TRUE(paneTabs->rect().contains(tab)) << tab.right() << " > " << paneTabs->width();
        // A caption 100 pixels wide with an icon of 32 needs a tab of at least 132.
        const int textWidth = paneTabs->fontMetrics().horizontalAdvance(captions[i]);
        EXPECT_GE(tab.width(), textWidth + paneTabs->iconSize().width()) << tab.width();
    }
    EXPECT_EQ(paneTabs->elideMode(), Qt::ElideNone);

    // Each pane of the group holds its controls whole: the filter's boxes and Save, the lists'
    // Hide Drafted.
    for (int i = 0; i < paneTabs->count(); ++i) {
        SCOPED_TRACE(captions[i].toStdString());
        // Only the current pane of a tabbed group is visible, so each one is brought forward
        // before its controls are measured.
        paneTabs->setCurrentIndex(i);
        QDockWidget* pane = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            for (QDockWidget* dock : window->findChildren<QDockWidget*>())
                if (dock->windowTitle() == captions[i] && dock->isVisible())
                    pane = dock;
            return pane != nullptr;
        }));
        // Lets pending layout work finish, as the positions read below would otherwise be those
        // from before it.
        QCoreApplication::processEvents();
        QWidget* content = pane->widget();
        for (QWidget* control : content->findChildren<QWidget*>()) {
            // Hidden controls have no settled geometry, and labels or plain containers are not
            // held to the rule.
            if (!control->isVisible() || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
                                           || qobject_cast<QComboBox*>(control)))
                continue;
            // A control may sit in nested containers, so its corner is translated into the
            // coordinates of the pane's content.
            const QRect place(control->mapTo(content, QPoint(0, 0)), control->size());
            // The right edge of a QRect is left + width - 1 on both sides of the comparison. In
            // content 300 wide the limit is 299: a control at 200 may be 100 wide, but not 101.
            EXPECT_LE(place.right(), content->rect().right()) << control->objectName().toStdString();
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << control->objectName().toStdString();
        }
    }
}

// Counts the layout requests that reach the watched widget.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++seen;
        // The base returns false, so the event still reaches the window and counting does not
        // change the layout.
        return QObject::eventFilter(watched, event);
    }
    int seen = 0;
};

TEST_F(ShellServicesUiTest, TheIdleMainWindowComesToRestWithItsPaneTabsDecorated)
{
    // The docked panes in tabs, whose bars the main window decorates after each layout pass.
    menuAction(window->menuBar(), "&Player", "&Player Search")->trigger();
    LayoutRequests requests(window.get());
    // A decoration that lays the bars out again asks for the next pass, and the idle program never
    // rests: wait until the event loop runs a while without bringing the window a layout request.
    int seenBefore = -1;
    // The count starts from -1, so the first check cannot pass. It takes two successive checks
    // with the same count: 4, 7, 7 comes to rest at the third.
    EXPECT_TRUE(WaitFor([&] {
        const bool rests = requests.seen == seenBefore;
        seenBefore = requests.seen;
        return rests;
    }));
    int decorated = 0;
    for (QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
        decorated += bar->isVisible() && QtTabAppearance::HasTabColours(*bar) && bar->iconSize() == QSize(32, 32);
    // A window without decorated tabs would come to rest as well, so at least one visible bar must
    // carry the full look.
    EXPECT_GT(decorated, 0);
}

}  // namespace
