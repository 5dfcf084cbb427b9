#include "playermenu/QtPlayerMenuPopup.h"

#include "platform/gridview/GridView.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace {

constexpr const char* entryProperty = "playerMenuEntry";

// The caption as a label shows it: the access-key marks dropped, "&&" kept as "&".
QString plainCaption(const QString& caption)
{
    QString text;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// Closes the whole menu, its open sub-menus first, with the entry as its choice.
void choose(QMenu* top, const QVariant& entry)
{
    top->setProperty(entryProperty, entry);
    QList<QMenu*> menus = top->findChildren<QMenu*>();
    std::reverse(menus.begin(), menus.end());
    for (QMenu* menu : menus)
        menu->close();
    top->close();
}

// A click on a described entry chooses it.
class DescribedClick : public QObject {
public:
    DescribedClick(QAction* action, QMenu* top) : QObject(action), action_(action), top_(top) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        choose(top_, action_->property(entryProperty));
        return true;
    }

private:
    QAction* action_;
    QMenu* top_;
};

// F2 toggles Quick Draft while the menu is open too: the menu has the keyboard then, so the
// window's own key test never sees the press. The menu closes choosing its Quick Draft entry, as
// the entries it shows depend on the mode.
class QuickDraftKeyInMenu : public QObject {
public:
    QuickDraftKeyInMenu(QMenu* top, const PlayerMenuEntry& quickDraft)
        : QObject(top), top_(top), quickDraft_(quickDraft)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_F2 || key->isAutoRepeat())
            return false;
        choose(top_, QVariant::fromValue(reinterpret_cast<quintptr>(&quickDraft_)));
        return true;
    }

private:
    QMenu* top_;
    const PlayerMenuEntry& quickDraft_;
};

// A caption over its description, as one item of the menu.
QWidgetAction* describedAction(const PlayerMenuEntry& entry, QMenu* menu)
{
    auto* action = new QWidgetAction(menu);
    auto* box = new QWidget(menu);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 3, 12, 3);
    layout->setSpacing(0);
    auto* caption = new QLabel(plainCaption(entry.caption), box);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto* description = new QLabel(entry.description, box);
    layout->addWidget(caption);
    layout->addWidget(description);
    action->setDefaultWidget(box);
    return action;
}

void fill(QMenu* menu, QMenu* top, const PlayerMenu& entries)
{
    for (const PlayerMenuEntry& entry : entries) {
        if (entry.beginGroup && !menu->isEmpty())
            menu->addSeparator();
        switch (entry.type) {
        case PlayerMenuEntry::Type::Label:
            menu->addSection(entry.caption);
            break;
        case PlayerMenuEntry::Type::SubMenu: {
            QMenu* sub = menu->addMenu(entry.description.isEmpty() ? entry.caption
                                                                    : entry.caption + QStringLiteral("  -  ") + entry.description);
            fill(sub, top, entry.entries);
            break;
        }
        case PlayerMenuEntry::Type::Button: {
            QAction* action = entry.description.isEmpty() ? new QAction(entry.caption, menu) : describedAction(entry, menu);
            action->setCheckable(entry.checked);
            action->setChecked(entry.checked);
            action->setProperty(entryProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&entry)));
            menu->addAction(action);
            if (auto* described = qobject_cast<QWidgetAction*>(action))
                described->defaultWidget()->installEventFilter(new DescribedClick(action, top));
            break;
        }
        }
    }
}

}  // namespace

QMenu* QtPlayerMenuPopup::BuildMenu(const PlayerMenu& menu) const
{
    auto* qmenu = new QMenu(parent_);
    qmenu->setToolTipsVisible(true);
    fill(qmenu, qmenu, menu);
    const auto quickDraft = std::find_if(menu.begin(), menu.end(), [](const PlayerMenuEntry& entry) {
        return entry.kind == PlayerMenuEntry::Kind::QuickDraft;
    });
    if (quickDraft != menu.end()) {
        auto* key = new QuickDraftKeyInMenu(qmenu, *quickDraft);
        qmenu->installEventFilter(key);
        for (QMenu* sub : qmenu->findChildren<QMenu*>())
            sub->installEventFilter(key);
    }
    return qmenu;
}

const PlayerMenuEntry* QtPlayerMenuPopup::ShowAtPointer(const PlayerMenu& menu)
{
    std::unique_ptr<QMenu> qmenu(BuildMenu(menu));
    // A menu opened from the keyboard shows under its cell, not wherever the pointer is.
    QAction* chosen = qmenu->exec(grid::GridView::KeyboardMenuAnchor().value_or(QCursor::pos()));
    const QVariant entry = chosen ? chosen->property(entryProperty) : qmenu->property(entryProperty);
    return entry.isValid() ? reinterpret_cast<const PlayerMenuEntry*>(entry.value<quintptr>()) : nullptr;
}

void QtPlayerMenuPopup::SetBusyPointer(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
