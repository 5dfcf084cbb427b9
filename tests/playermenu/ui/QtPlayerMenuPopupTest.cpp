/*
 * Checks how menu entries turn into Qt actions and which entry the open popup returns. The first
 * suite uses entries made by hand, the second a menu built from the demo league. BuildMenu gives a
 * menu that can be examined without opening it, while ShowAtPointer runs until the menu closes, so
 * its key presses must be queued beforehand. Widgets need a QApplication first, and both suites
 * get it from the same static set-up.
 */
#include "playermenu/QtPlayerMenuPopup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QKeyEvent>
#include <QTimer>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtPlayerMenuPopupTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        // QApplication keeps referring to argc and argv for as long as it lives, so they are
        // static and not locals.
        static int argc = 1;
        static char name[] = "QtPlayerMenuPopupTest";
        static char* argv[] = {name, nullptr};
        // A process can have one application object, so the suite that runs second reuses the
        // first one's.
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

// A key press as the window system delivers it to the widget with the keyboard.
void press(QWidget* target, Qt::Key key)
{
    // sendEvent returns after the event is handled, so the event can live on the stack and the
    // caller sees the effect at once.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

PlayerMenuEntry entry(PlayerMenuEntry::Type type, const char* caption, const char* description = "")
{
    PlayerMenuEntry e;
    e.type = type;
    e.caption = caption;
    e.description = description;
    return e;
}

TEST_F(QtPlayerMenuPopupTest, MenuShowsGroupsChecksLabelsAndDescriptions)
{
    using Type = PlayerMenuEntry::Type;
    PlayerMenu menu;
    menu.push_back(entry(Type::Button, "Team 3 (as QB)", "Next in line for draft"));
    PlayerMenuEntry team = entry(Type::SubMenu, "Team 4");
    team.entries.push_back(entry(Type::Button, "Quarterback *"));
    menu.push_back(team);
    menu.push_back(entry(Type::Button, "Toggle &Quick Draft"));
    PlayerMenuEntry lists = entry(Type::Label, "Lists");
    lists.beginGroup = true;
    menu.push_back(lists);
    PlayerMenuEntry wish = entry(Type::Button, "&Wish List");
    wish.beginGroup = true;
    wish.checked = true;
    menu.push_back(wish);

    QWidget parent;
    QtPlayerMenuPopup popup(&parent);
    // Declared after the parent and the popup, the pointer deletes the menu before either of them
    // goes.
    std::unique_ptr<QMenu> shown(popup.BuildMenu(menu));
    const QList<QAction*> actions = shown->actions();
    // Five entries and the separator of the label's section make six; further separators are
    // allowed.
    ASSERT_GE(actions.size(), 6);
    // A button with a description needs two lines of text, so it becomes a widget action holding
    // two labels.
    auto* described = qobject_cast<QWidgetAction*>(actions[0]);
    ASSERT_NE(described, nullptr);
    const QList<QLabel*> lines = described->defaultWidget()->findChildren<QLabel*>();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->text(), "Team 3 (as QB)");
    EXPECT_EQ(lines[1]->text(), "Next in line for draft");
    ASSERT_NE(actions[1]->menu(), nullptr);
    EXPECT_EQ(actions[1]->menu()->actions().first()->text(), "Quarterback *");
    EXPECT_EQ(actions[2]->text(), "Toggle &Quick Draft");
    EXPECT_TRUE(actions[3]->isSeparator());  // the label's section
    bool checked = false;
    // Found by text, since separators before the entry shift its index.
    for (QAction* action : actions)
        if (action->text() == "&Wish List")
            checked = action->isChecked();
    EXPECT_TRUE(checked);
    shown->adjustSize();
    shown->grab().save(QStringLiteral(TOLVERN_BIN_DIR "/../playermenu.png"));
}

// F2 while the menu (or one of its sub-menus) has the keyboard closes it choosing Quick Draft, so
// the owner toggles the mode as for a click on the entry.
TEST_F(QtPlayerMenuPopupTest, F2InTheOpenMenuChoosesQuickDraft)
{
    using Type = PlayerMenuEntry::Type;
    PlayerMenu menu;
    PlayerMenuEntry team = entry(Type::SubMenu, "Team 4");
    team.entries.push_back(entry(Type::Button, "Quarterback *"));
    menu.push_back(team);
    menu.push_back(entry(Type::Button, "Team 8 (as RB)", "NEXT PICK"));
    PlayerMenuEntry quickDraft = entry(Type::Button, "Toggle &Quick Draft");
    quickDraft.kind = PlayerMenuEntry::Kind::QuickDraft;
    menu.push_back(quickDraft);

    QWidget parent;
    parent.show();
    QtPlayerMenuPopup popup(&parent);
    for (const bool inSubMenu : {false, true}) {
        SCOPED_TRACE(inSubMenu ? "in a sub-menu" : "in the menu");
        // The timer fires once ShowAtPointer runs its event loop, when the menu is already the
        // active popup.
        QTimer::singleShot(0, [inSubMenu] {
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // An ASSERT would return here and skip the closing loop below, and a menu still open
            // would keep ShowAtPointer waiting.
            EXPECT_NE(open, nullptr);
            if (open && inSubMenu) {
                // The Right key opens the sub-menu of the active action, so "Team 4" is made
                // active first.
                open->setActiveAction(open->actions().first());
                press(open, Qt::Key_Right);
                EXPECT_NE(QApplication::activePopupWidget(), open) << "the sub-menu is open";
            }
            // Asked for again, because the keyboard may by now belong to the sub-menu.
            if (QWidget* keyboard = QApplication::activePopupWidget())
                press(keyboard, Qt::Key_F2);
            // A menu the key left open is closed without a choice.
            while (QWidget* left = QApplication::activePopupWidget())
                left->close();
        });
        const PlayerMenuEntry* chosen = popup.ShowAtPointer(menu);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->kind, PlayerMenuEntry::Kind::QuickDraft);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

}  // namespace

#include "../PlayerMenuFixture.h"

namespace {

class QtDemoPlayerMenuTest : public PlayerMenuFixture {
protected:
    // This suite can be run alone by a filter, so it has to create the application itself.
    static void SetUpTestSuite() { QtPlayerMenuPopupTest::SetUpTestSuite(); }
};

TEST_F(QtDemoPlayerMenuTest, DemoLeagueMenuForAnUndraftedReceiver)
{
    const PlayerMenu menu = build(firstOf("WR"), "WR");
    QWidget parent;
    QtPlayerMenuPopup popup(&parent);
    std::unique_ptr<QMenu> shown(popup.BuildMenu(menu));
    // A sub-menu shows its description in its title, after a dash, and not on a second label as a
    // button does.
    EXPECT_EQ(shown->actions().first()->menu()->title(), menu[0].caption + "  -  Next in line for draft");
    shown->adjustSize();
    shown->grab().save(QStringLiteral(TOLVERN_BIN_DIR "/../playermenu-demo.png"));
}

}  // namespace
