#include "setup/frmWizardFB.h"
#include "setup/frmWizardBB.h"

#include "common/SettingsStore.h"
#include "gridui/QuickDraft.h"
#include "setup/frmSettings.h"

#include "draft/DemoDraftLeague.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class SetupWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "SetupWindowsTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // Grabs the window into the build's test folder when SETUP_SHOTS names a folder.
    static void shot(QWidget& window, const char* name)
    {
        const QByteArray folder = qgetenv("SETUP_SHOTS");
        if (!folder.isEmpty())
            window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + ".png");
    }
};

TEST_F(SetupWindowsTest, SetupWindowBuildsOnTheDemoLeagueLinksSwitchPagesAndFinishSaves)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    frmWizardFB window(services);
    window.resize(1400, 900);
    window.Show();
    QApplication::processEvents();
    shot(window, "setup-menu");

    auto* link = window.findChild<QLabel*>(QStringLiteral("mlAuctionSettings"));
    ASSERT_NE(link, nullptr);
    emit link->linkActivated(QStringLiteral("mnuAuctionSettings"));
    EXPECT_EQ(window.pages()->currentIndex(), 4);
    QApplication::processEvents();
    shot(window, "setup-auction");

    window.presenter().ShowPage(1);
    QApplication::processEvents();
    shot(window, "setup-league");
    window.presenter().ShowPage(2);
    QApplication::processEvents();
    shot(window, "setup-teams");

    window.presenter().txtParameter_Change(73, QStringLiteral("5"));
    QPushButton* finish = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Finish"))
            finish = button;
    ASSERT_NE(finish, nullptr);
    finish->click();
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from FBScoringParameters where "
                                          "screenFieldName='pointsPerPassingTD' and score=5")),
              1);
    EXPECT_EQ(window.pages()->currentIndex(), 0);
    EXPECT_FALSE(window.Dirty());
}

TEST_F(SetupWindowsTest, SettingsDialogShowsTheStoredOptionsAndF2FlipsQuickDraft)
{
    DemoDraftLeague league;
    Settings().DeleteSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"));
    gQuickDraft = false;
    frmSettings dialog;
    dialog.show();
    QApplication::processEvents();
    shot(dialog, "settings-dialog");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
    EXPECT_TRUE(dialog.box(ProgramSettingsPage::PopupCost)->isChecked());
    EXPECT_FALSE(dialog.box(ProgramSettingsPage::Reserves)->isChecked());
    EXPECT_EQ(dialog.box(ProgramSettingsPage::IncludeReserves), nullptr);

    // The key reaches the dialog before the focused box.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(dialog.box(ProgramSettingsPage::Tooltips), &press);
    EXPECT_TRUE(dialog.box(ProgramSettingsPage::QuickDraft)->isChecked());
    EXPECT_TRUE(gQuickDraft);
    gQuickDraft = false;
    Settings().DeleteSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"));
}

}  // namespace

namespace {

class BaseballSetupWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "BaseballSetupWindowTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

TEST_F(BaseballSetupWindowTest, EightPagesOnTheDemoLeagueLinksAndFinishWritesTheTeamCount)
{
    DemoDraftLeague league("BB");
    ASSERT_TRUE(league.present());
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    frmWizardBB window(services);
    window.resize(1500, 950);
    window.Show();
    QApplication::processEvents();
    const QByteArray folder = qgetenv("SETUP_SHOTS");
    auto shot = [&](const char* name) {
        if (!folder.isEmpty())
            window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + ".png");
    };
    shot("bb-menu");
    EXPECT_EQ(window.pages()->count(), 8);
    EXPECT_FALSE(window.Dirty());
    EXPECT_FALSE(window.presenter().SupportsSave());

    auto* link = window.findChild<QLabel*>(QStringLiteral("mlLeagueSetup"));
    ASSERT_NE(link, nullptr);
    emit link->linkActivated(QStringLiteral("mnuLeagueSetup"));
    EXPECT_EQ(window.pages()->currentIndex(), 1);
    QApplication::processEvents();
    shot("bb-league");
    for (int page : {2, 3, 4, 5, 7}) {
        window.presenter().ShowPage(page);
        QApplication::processEvents();
        shot(QByteArray("bb-page" + QByteArray::number(page)).constData());
    }

    window.presenter().txtTeamCount_Change(QStringLiteral("10"));
    window.presenter().txtTeamCount_LostFocus();
    window.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams")), 10);
    EXPECT_FALSE(window.Dirty());
}

TEST_F(BaseballSetupWindowTest, AJumpToTheGoalsPageBeforeTheFirstShowIsKeptByTheShow)
{
    DemoDraftLeague league("BB");
    ASSERT_TRUE(league.present());
    frmWizardBB window{SetupServices{}};
    window.resize(1500, 950);
    window.JumpTabGoals();
    EXPECT_FALSE(window.IsVisible());
    window.Show();
    QApplication::processEvents();
    EXPECT_EQ(window.pages()->currentIndex(), 6);
    ASSERT_NE(window.findChild<QWidget*>(QStringLiteral("goalsCtl1")), nullptr);
    ASSERT_NE(window.findChild<QWidget*>(QStringLiteral("goalsCtl2")), nullptr);
    EXPECT_GT(window.presenter().goalsCtl1().fg().Rows(), 1);
    EXPECT_GT(window.presenter().goalsCtl2().fg().Rows(), 1);
    const QByteArray folder = qgetenv("SETUP_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/bb-page6.png"));
}

}  // namespace
