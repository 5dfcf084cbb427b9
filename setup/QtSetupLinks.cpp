/*
 * Builds a group box with one label per link text and passes the target of a clicked link to the
 * caller's function.
 */
#include "setup/QtSetupLinks.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

QGroupBox* LinkFrame(const QString& caption, std::initializer_list<MenuLink> links,
                     const std::function<void(const QString& member)>& run, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(frame);
    // Close rows, so that a menu page fits the window's default size.
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(4);
    for (const MenuLink& link : links) {
        auto* label = new QLabel(QString::fromUtf8(link.html), frame);
        // The object name lets a label be found by name.
        label->setObjectName(QLatin1String(link.label));
        label->setWordWrap(true);
        label->setFont(QFont(QStringLiteral("Verdana"), 11));
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The parent is the connection's context, so it must not be null, and the calls end when
        // it is destroyed. Each connection holds its own copy of run.
        QObject::connect(label, &QLabel::linkActivated, parent, run);
        layout->addWidget(label);
    }
    return frame;
}
