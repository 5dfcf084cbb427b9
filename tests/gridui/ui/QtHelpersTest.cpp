/*
 * Checks the Qt side of three helpers: passing a back colour down a window's widgets, tracking
 * which keys are down, and toggling the draft mode with F2. Colours are read back through palettes
 * and keys are sent as made-up events, so the windows are never shown. The last test also puts its
 * own settings store in the global place for the toggles to write to.
 */
#include "gridui/ControlColors.h"
#include "gridui/QtBackColorControl.h"
#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"
#include "gridui/QtKeyState.h"
#include "gridui/QtQuickDraftKey.h"
#include "gridui/QuickDraft.h"
#include "platform/gridview/ViewColors.h"
#include "support/ScriptedMessageService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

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
    // The background role differs by widget type, a button's is not a label's, so the colour is
    // looked up by the widget's own role.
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
    // A level deeper than the other controls, this label shows that the colour goes down through
    // plain containers.
    auto* inner = new QLabel("c", box);

    // An OLE colour has red in its lowest byte: here red is 0x99, green 0x66 and blue 0x33. For
    // the same reason Qt::red reads back as 0x0000FF.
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

// A list's or a grid's body is part of its control and keeps its colour; the controls inside a
// scroll area are the window's own and take the colour.
TEST_F(QtHelpersTest, BackColorPassesOverItemViewBodiesOnly)
{
    QWidget window;
    auto* list = new QListWidget(&window);
    const QColor body = background(*list->viewport());
    auto* scroll = new QScrollArea(&window);
    auto* content = new QWidget;
    auto* inner = new QLabel("d", content);
    // setWidget puts the content under the scroll area's viewport, so the label is reached only by
    // going through that viewport.
    scroll->setWidget(content);

    const uint32_t windowColor = 0x00336699u;
    QtBackColorControl control(&window);
    BackColorControl* controls[] = {&control};
    GuiUtility::SetControlsBackColor(controls, windowColor);

    EXPECT_EQ(background(*list->viewport()), body);
    EXPECT_EQ(background(*inner), grid::ToQColor(windowColor));
}

TEST_F(QtHelpersTest, KeyStateFollowsF2AcrossTheApplication)
{
    // Keys() answers from this object once it exists. The events go to a widget it was never
    // given, as it listens to the whole application.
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
    // Another key going down must not clear F2; its release does.
    send(QEvent::KeyPress, Qt::Key_A);
    EXPECT_TRUE(Keys().IsKeyDown(0x71));
    send(QEvent::KeyRelease, Qt::Key_F2);
    EXPECT_FALSE(Keys().IsKeyDown(0x71));
}

TEST_F(QtHelpersTest, F2TogglesQuickDraftOncePerPressInItsWindowOnly)
{
    MemorySettingsStore settings;
    SetSettingsStore(&settings);
    ScriptedMessageService messages;
    gQuickDraft = false;
    QWidget window;
    auto* frame = new QWidget(&window);
    // A label leaves keys to its parents: the press reaches the frame and the window too.
    auto* label = new QLabel("a", frame);
    new QtQuickDraftKey(&window);
    QWidget elsewhere;
    // Every press has its own time, as the window system gives it.
    quint64 time = 0;
    const auto press = [&time](QWidget* target, bool repeated = false) {
        // The one event keeps its timestamp while it passes from label to frame to window, so its
        // arrivals there can be told from a second press.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), repeated);
        event.setTimestamp(++time);
        QApplication::sendEvent(target, &event);
    };
    // The steps build on each other: mode and message count carry over, so a step that toggles
    // nothing repeats the numbers before it. A held key gets a new time too and differs from a
    // press only by its repeat flag.
    const struct {
        const char* what;
        std::function<void()> act;
        bool mode;
        size_t messages;  // one per toggle
    } steps[] = {
        {"a press on a control", [&] { press(label); }, true, 1},
        {"the key held", [&] { press(label, true); }, true, 1},
        {"a press in another window", [&] { press(&elsewhere); }, true, 1},
        {"the next press", [&] { press(frame); }, false, 2},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(gQuickDraft, step.mode) << step.what;
        EXPECT_EQ(messages.shown.size(), step.messages) << step.what;
    }
    // The store is a local, so the global pointer to it is cleared before it goes.
    SetSettingsStore(nullptr);
}

}  // namespace
