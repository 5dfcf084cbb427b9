/*
 * Checks the processing window through its presenter, the service that long work uses to show
 * progress. Starting shows the window, cancelling hides it and sets a flag, and the work counts as
 * running until it is stopped.
 */
#include "common/frmProcessing.h"

#include "common/ProcessingModule.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class frmProcessingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "frmProcessingTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    // The flag is global and would otherwise outlast the test.
    void TearDown() override { ProcessingModule::gBusy = false; }

    QWidget owner;
    // Member order matters: the window takes the owner as parent, and the two lookups below need
    // the finished window. It is also destroyed before its owner.
    frmProcessing window{&owner};
    QProgressBar* bar = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    QPushButton* cancel = window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
};

TEST_F(frmProcessingTest, StartShowsCaptionsAndBarAndCancelHidesIt)
{
    int started = 0;
    QObject::connect(&window, &frmProcessing::started, [&started] { ++started; });
    ProgressService& progress = window.presenter();
    progress.start("Creating Report...", "Stop");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Creating Report...");
    EXPECT_EQ(cancel->text(), "Stop");
    EXPECT_EQ(started, 1);

    // Progress is given as a fraction, so 0.5 puts the bar at 50.
    progress.Value(0.5);
    EXPECT_EQ(bar->value(), 50);
    // The window is wide enough for its caption and a bar of forty characters.
    EXPECT_GE(window.width(), window.fontMetrics().averageCharWidth() * 40);
    EXPECT_GE(window.width(), QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance("Creating Report..."));

    cancel->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(progress.Cancelled());
    // Cancel is only a request: the work has to see the flag, and Running stays true until StopIt.
    EXPECT_TRUE(progress.Running());
    progress.StopIt();
    EXPECT_FALSE(progress.Running());
}

TEST_F(frmProcessingTest, DisabledCancelCannotBeClicked)
{
    ProgressService& progress = window.presenter();
    progress.EnableCancel(false);
    progress.start("Importing...", "Cancel");
    // Qt ignores click() on a disabled button, so the window stays and no flag is set.
    cancel->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(progress.Cancelled());
    progress.StopIt();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
