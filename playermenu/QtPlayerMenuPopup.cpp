#include "playermenu/QtPlayerMenuPopup.h"

#include "platform/gridview/GridView.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidgetAction>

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

// A click on a described entry chooses it: the whole menu closes and the entry is kept.
class DescribedClick : public QObject {
public:
    DescribedClick(QAction* action, QMenu* top) : QObject(action), action_(action), top_(top) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        top_->setProperty(entryProperty, action_->property(entryProperty));
        top_->close();
        return true;
    }

private:
    QAction* action_;
    QMenu* top_;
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
