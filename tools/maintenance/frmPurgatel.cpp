/*
 * Builds the whole dialog in its constructor: a captioned frame with the explanation, a reminder
 * below it and a row of two buttons. The presenter supplies the caption and carries out the
 * deletion, and its answer to the click decides whether the dialog closes. The presenter is held
 * by reference and must outlive the dialog.
 */
#include "tools/maintenance/frmPurgatel.h"

#include "tools/maintenance/PurgatelPresenter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPurgatel::frmPurgatel(PurgatelPresenter& presenter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      presenter_(presenter)
{
    setObjectName(QStringLiteral("frmPurgatel"));
    setWindowTitle(PurgatelPresenter::Caption);
    // Set before the children are made; the explanation's font and the width computed from
    // fontMetrics() below both derive from it.
    setFont(QFont(QStringLiteral("Verdana"), 12));

    auto* frame = new QGroupBox(presenter_.FrameCaption(), this);
    frame->setObjectName(QStringLiteral("frame"));
    QFont frameFont(QStringLiteral("Verdana"));
    frameFont.setPointSizeF(14.25);
    frame->setFont(frameFont);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: #0000ff; }"));
    auto* explanation = new QLabel(QStringLiteral("Running this program will delete all your leagues and settings.  The software component "
                                                  "will still be functional but you will have to reinput any leagues you may have setup."),
                                   frame);
    // Gives the text the dialog's 12 point font again, as it would otherwise inherit the frame's
    // 14.25 points meant for the caption.
    explanation->setFont(font());
    explanation->setStyleSheet(QStringLiteral("color: black;"));
    explanation->setWordWrap(true);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(explanation);

    auto* reminder = new QLabel(QStringLiteral("Please be sure to exit the quorvantel software prior to deleting."), this);
    reminder->setStyleSheet(QStringLiteral("color: #800000;"));
    reminder->setWordWrap(true);

    auto* cmdDelete = new QPushButton(QStringLiteral("Delete My Leagues and Settings"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(reminder);
    layout->addLayout(buttons);
    // A word-wrapped label has no natural line width, so about 56 average characters are set as
    // its minimum.
    explanation->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    // Holds the dialog at the size the layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A false result means that the user may still try again, so the dialog stays open.
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        if (presenter_.cmdDelete_Click())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}
