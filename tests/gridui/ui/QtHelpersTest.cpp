#include "gridui/ControlColors.h"
#include "gridui/QtBackColorControl.h"
#include "gridui/QtKeyState.h"
#include "platform/gridview/ViewColors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class QtHelpersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "QtHelpersTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

QColor background(const QWidget& widget)
{
    return widget.palette().color(QPalette::Active, widget.backgroundRole());
}

TEST_F(QtHelpersTest, BackColorReachesDefaultChildWidgetsOnly)
{
    QWidget window;
    auto* label = new QLabel("a", &window);
    auto* red = new QPushButton("b", &window);
    QPalette palette = red->palette();
    palette.setColor(red->backgroundRole(), Qt::red);
    red->setPalette(palette);
    auto* box = new QWidget(&window);
    auto* inner = new QLabel("c", box);

    const uint32_t windowColor = 0x00336699u;
    QtBackColorControl control(&window);
    BackColorControl* controls[] = {&control};
    GuiUtility::SetControlsBackColor(controls, windowColor);

    const QColor expected = grid::ToQColor(windowColor);
    EXPECT_EQ(background(window), expected);
    EXPECT_EQ(background(*label), expected);
    EXPECT_EQ(background(*inner), expected);
    EXPECT_EQ(background(*red), QColor(Qt::red));
    EXPECT_EQ(QtBackColorControl(red).BackColor(), 0x0000FFu);
}

TEST_F(QtHelpersTest, KeyStateFollowsF2AcrossTheApplication)
{
    QtKeyState keys;
    QWidget widget;
    auto send = [&](QEvent::Type type, int key) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    EXPECT_FALSE(Keys().IsKeyDown(0x71));
    send(QEvent::KeyPress, Qt::Key_F2);
    EXPECT_TRUE(Keys().IsKeyDown(0x71));
    EXPECT_FALSE(Keys().IsKeyDown(0x70));
    send(QEvent::KeyPress, Qt::Key_A);
    EXPECT_TRUE(Keys().IsKeyDown(0x71));
    send(QEvent::KeyRelease, Qt::Key_F2);
    EXPECT_FALSE(Keys().IsKeyDown(0x71));
}

}  // namespace
