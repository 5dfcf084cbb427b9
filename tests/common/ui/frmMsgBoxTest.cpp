/*
 * Drives real modal message boxes without a user. Showing a box blocks until it closes, so a test
 * queues its check first; the check then runs inside the box's own event loop, finds buttons by
 * object name and clicks them or sends keys. The answers are the classic message box numbers, such
 * as 6 for Yes and 7 for No. Deferred messages are answered by a repeating timer instead.
 */
#include "common/QtMessageService.h"
#include "common/frmMsgBox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class frmMsgBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps referring to argc and argv, so they must live as long as it does.
        static int argc = 1;
        static char name[] = "frmMsgBoxTest";
        static char* argv[] = {name, nullptr};
        // Only one application object may exist per process, and this one is left alive until the
        // process ends.
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // Runs the check once the modal box is up; a box that the check leaves open fails and closes.
    static void whenShown(std::function<void(QWidget*)> check)
    {
        // The zero timer fires only once an event loop runs, which is the one the box starts.
        QTimer::singleShot(0, [check] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Naming the box as context drops the timer when the box is destroyed, so the captured
            // pointer is not used after that.
            QTimer::singleShot(5000, box, [box] {
                ADD_FAILURE() << "the box stayed open";
                box->close();
            });
            check(box);
        });
    }

    static QPushButton* button(QWidget* box, int index)
    {
        return box->findChild<QPushButton*>(QStringLiteral("cmdButton%1").arg(index));
    }

    static void key(QWidget* target, int code)
    {
        // Goes straight to the target, whatever has the focus; a key the button ignores travels on
        // to its parent.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
};

TEST_F(frmMsgBoxTest, ShowsTheStylesButtonsAndAnswersTheClickedOne)
{
    frmMsgBox box;
    whenShown([](QWidget* shown) {
        EXPECT_EQ(shown->windowTitle(), "Quorvantel");
        const QStringList expected{"Yes", "No", "Cancel"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(button(shown, i)->isVisible());
            EXPECT_EQ(button(shown, i)->text(), expected[i]);
        }
        EXPECT_FALSE(button(shown, 3)->isVisible());
        button(shown, 1)->click();
    });
    EXPECT_EQ(box.Display("Save the league?", 3, {}), 7);
}

TEST_F(frmMsgBoxTest, KeysReachTheBoxThroughTheFocusedButton)
{
    struct Case {
        int32_t style;
        int key;
        int16_t result;
    };
    // Y answers Yes, 6; Esc answers No, 7, in a box without Cancel; Return answers OK, 1; C
    // answers Cancel, 2.
    for (const Case& c : {Case{3, Qt::Key_Y, 6}, Case{4, Qt::Key_Escape, 7}, Case{1, Qt::Key_Return, 1},
                          Case{5, Qt::Key_C, 2}}) {
        SCOPED_TRACE(c.key);
        frmMsgBox box;
        whenShown([&c](QWidget* shown) { key(button(shown, 0), c.key); });
        EXPECT_EQ(box.Display("Go on?", c.style, "Draft"), c.result);
    }
}

TEST_F(frmMsgBoxTest, EscInAnOkBoxDoesNothingAndTheCloseButtonAnswersZero)
{
    frmMsgBox box;
    whenShown([](QWidget* shown) {
        key(button(shown, 0), Qt::Key_Escape);
        EXPECT_TRUE(shown->isVisible());
        shown->close();
    });
    // No button has the number 0, so a caller can tell closing the box from an answer.
    EXPECT_EQ(box.Display("Done.", 0, {}, {}, 0, 64), 0);
}

TEST_F(frmMsgBoxTest, ServiceShowsAFreshBoxPerMessage)
{
    QtMessageService service;
    whenShown([](QWidget* shown) { button(shown, 0)->click(); });
    EXPECT_EQ(service.ShowMessage("Retry the download?", 5, "Update", 48), 4);
    whenShown([](QWidget* shown) { key(shown, Qt::Key_N); });
    // 36 is 4 for Yes and No plus 32 for the question icon.
    EXPECT_EQ(service.ShowMessage("Delete?", 36, {}, 32), 7);
}

TEST_F(frmMsgBoxTest, AMessageForLaterOpensFromTheEventLoopOncePerWaitingPrompt)
{
    QtMessageService service;
    QStringList opened;
    QTimer answer;
    // Fires inside a box's nested event loop too, so it can answer whichever box is open.
    answer.callOnTimeout([&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            opened << box->findChild<QLabel*>(QStringLiteral("txtMessage"))->text();
            button(box, 0)->click();
        }
    });
    answer.start(10);
    service.ShowMessageLater("Players are missing", {});
    service.ShowMessageLater("Players are missing", {});
    service.ShowMessageLater("Innings are missing", {});
    EXPECT_TRUE(opened.isEmpty()) << "nothing opens from inside the caller";
    bool done = false;
    QTimer::singleShot(0, [&] { done = true; });
    // The deadline turns a box that never opens into a failed check instead of an endless wait.
    for (QDeadlineTimer deadline(10000); !(done && opened.size() == 2) && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(opened, (QStringList{"Players are missing", "Innings are missing"}));
    service.ShowMessageLater("Players are missing", {});
    for (QDeadlineTimer deadline(10000); opened.size() < 3 && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(opened.size(), 3) << "a prompt once shown can wait again";
}

TEST_F(frmMsgBoxTest, YahooDialogAnswersTheCaptionOfTheKeyedButton)
{
    frmMsgBox box;
    whenShown([](QWidget* shown) {
        EXPECT_EQ(button(shown, 0)->text(), "Get JAVA");
        key(button(shown, 0), Qt::Key_Return);  // no default button
        EXPECT_TRUE(shown->isVisible());
        key(button(shown, 0), Qt::Key_S);
    });
    EXPECT_EQ(box.DisplayYahooDialog("Yahoo", "Start the link?"), "Start YAHOO!");
}

}  // namespace
