/*
 * Opens the updater and Purgatel windows on real presenters and checks the texts and visibility of
 * their widgets, which are found by object name. The presenter's data must be ready before its
 * window is built: the updater needs a parsed command line, and Purgatel needs the edition set. No
 * update or deletion is started here.
 */
#include "common/Edition.h"
#include "support/RecordingProcessStarter.h"
#include "support/WidgetApplication.h"
#include "tools/maintenance/PurgatelPresenter.h"
#include "tools/maintenance/UpdaterPresenter.h"
#include "tools/maintenance/frmPurgatel.h"
#include "tools/maintenance/frmUpdater.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class MaintenanceWindowsTest : public ::testing::Test {
protected:
    // Runs once before the first test, because Qt does not allow a widget to be created without an
    // application object.
    static void SetUpTestSuite() { EnsureWidgetApplication(); }
};

TEST_F(MaintenanceWindowsTest, UpdaterShowsTheVersionAndHidesTheCommandLine)
{
    RecordingProcessStarter starter;
    UpdaterPresenter presenter(QStringLiteral("/prog"), QStringLiteral("/docs"), starter);
    ASSERT_TRUE(presenter.ParseCommandLine({"fb", "2016", "1.9"}));
    frmUpdater window(presenter);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Quorvantel Updater");
    auto* updating = window.findChild<QLabel*>("lblUpdating");
    auto* status = window.findChild<QLabel*>("lblStatus");
    ASSERT_TRUE(updating && status);
    EXPECT_EQ(updating->text(), "Updating to version 1.9 ...");
    // A widget counts as visible only once its window has been shown, so this check depends on
    // show() above.
    EXPECT_TRUE(updating->isVisible());
    // The label still holds the words as they were typed, but it is hidden from the user.
    EXPECT_EQ(status->text(), "fb 2016 1.9");
    EXPECT_FALSE(status->isVisible());
}

TEST_F(MaintenanceWindowsTest, PurgatelFrameNamesTheEdition)
{
    // The edition is global and the frame title is taken from it, so it is set here and not left
    // to whichever test ran before.
    Edition::Set(QStringLiteral("FB"), 2016);
    PurgatelPresenter presenter(QStringLiteral("/docs"));
    frmPurgatel window(presenter);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Purgatel");
    auto* frame = window.findChild<QGroupBox*>("frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), "Football 2016");
    ASSERT_TRUE(window.findChild<QPushButton*>("cmdDelete"));
    EXPECT_EQ(window.findChild<QPushButton*>("cmdDelete")->text(), "Delete My Leagues and Settings");
}

}  // namespace
