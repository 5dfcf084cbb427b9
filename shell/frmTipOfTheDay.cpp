/*
 * Shows one tip at a time from a tip source made with the program folder. The constructor puts the
 * source's current tip into a label, and each press of Next steps the source and reads it again
 * into that label. The state of the startup box is handed out through showAtStartup and is not
 * stored here.
 */
#include "shell/frmTipOfTheDay.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmTipOfTheDay::frmTipOfTheDay(const QString& programFolder, bool showAtStartup, QWidget* owner)
    : QDialog(owner), tips_(programFolder)
{
    setObjectName(QStringLiteral("frmTipOfTheDay"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    auto* inner = new QVBoxLayout(frame);
    auto* heading = new QLabel(QStringLiteral("Did you know..."), frame);
    QFont bold = heading->font();
    bold.setPointSize(bold.pointSize() + 4);
    bold.setBold(true);
    heading->setFont(bold);
    inner->addWidget(heading);
    // The tip is wrapped and starts at the top left; its stretch of 1 gives it the height that the
    // heading leaves over.
    tip_ = new QLabel(tips_.Current(), frame);
    tip_->setObjectName(QStringLiteral("lblTip"));
    tip_->setWordWrap(true);
    tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tip_->setMinimumSize(380, 110);
    inner->addWidget(tip_, 1);
    layout->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    startup_ = new QCheckBox(QStringLiteral("&Show tips at startup"), this);
    startup_->setChecked(showAtStartup);
    buttons->addWidget(startup_);
    buttons->addStretch(1);
    auto* next = new QPushButton(QStringLiteral("&Next Tip"), this);
    next->setObjectName(QStringLiteral("cmdNext"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setDefault(true);
    buttons->addWidget(next);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // The source is stepped before it is read, because the label keeps its own text and does not
    // follow the source.
    connect(next, &QPushButton::clicked, this, [this] {
        tips_.Next();
        tip_->setText(tips_.Current());
    });
    // Close ends the dialog as accepted, while Escape rejects it; the box can be read after
    // either.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmTipOfTheDay::showAtStartup() const
{
    return startup_->isChecked();
}
