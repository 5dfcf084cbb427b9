/*
 * Builds a modal dialog in code and passes its entries to a presenter that does the adding. The
 * constructor lays out the fields, wires the buttons and positions the window; after that, each
 * press of Add runs btnAddClick, which reads the fields, calls the presenter and writes its answer
 * back into the same widgets. The dialog stays open until it is rejected.
 */
#include "projections/frmAddPlayer.h"

#include "platform/gridview/ViewColors.h"
#include "shell/QtFormBackColor.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAddPlayer::frmAddPlayer(ProjectionsPresenter& projections, QWidget* owner)
    : QDialog(owner), presenter_(projections)
{
    setObjectName(QStringLiteral("frmAddPlayer"));
    setWindowTitle(QStringLiteral("Add Player to League"));
    setModal(true);
    // Falls back to 96 when no usable DPI is reported, so the twip sizes still convert: 4560 by
    // 3000 twips at 96 DPI is 304 by 200 pixels.
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    resize(grid::TwipsToPixels(4560, dpi), grid::TwipsToPixels(3000, dpi));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* fields = new QGridLayout(frame);
    auto* positionLabel = new QLabel(QStringLiteral("Position"), frame);
    positionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbPosition_ = new QComboBox(frame);
    cmbPosition_->addItems(AddPlayerPresenter::Positions());
    cmbPosition_->setCurrentIndex(0);
    auto* nameLabel = new QLabel(QStringLiteral("Player Name (last, first)"), frame);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPlayerName_ = new QLineEdit(frame);
    fields->addWidget(positionLabel, 0, 0);
    fields->addWidget(cmbPosition_, 0, 1);
    fields->addWidget(nameLabel, 1, 0);
    fields->addWidget(txtPlayerName_, 1, 1);
    auto* hint = new QLabel(
        QStringLiteral("After entering the players name and position you can make further changes in the Projections Tab"),
        frame);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    fields->addWidget(hint, 2, 0, 1, 2);
    lblAdded_ = new QLabel(frame);
    lblAdded_->setObjectName(QStringLiteral("lblAdded"));
    lblAdded_->setAlignment(Qt::AlignCenter);
    lblAdded_->setWordWrap(true);
    fields->addWidget(lblAdded_, 3, 0, 1, 2);

    auto* btnAdd = new QPushButton(QStringLiteral("Add"), this);
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Enter in the name box triggers Add, so several players can be typed in a row without the
    // mouse.
    btnAdd->setDefault(true);
    connect(btnAdd, &QPushButton::clicked, this, &frmAddPlayer::btnAddClick);
    // Rejecting only closes the dialog; it does not undo players already added.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Has no parent yet; addLayout below gives it to the dialog's layout, which then owns it.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    MainModule::ApplyFormBackColor(this);
    // Without an owner there is no rectangle to place against, so the position is left to Qt.
    // Place is given width(), so the resize above must come first.
    if (owner) {
        const QRect place = owner->frameGeometry();
        int left = 0, top = 0;
        AddPlayerPresenter::Place(place.left(), place.top(), place.width(), place.height(), width(), left, top);
        move(left, top);
    }
}

void frmAddPlayer::btnAddClick()
{
    QString name = txtPlayerName_->text();
    // The position stays selected after an add, so the next player starts with the same one.
    const bool added = presenter_.Add(name, cmbPosition_->currentText());
    // An added player's name gives way to the next one.
    txtPlayerName_->setText(added ? QString() : name);
    // Read after Add, whether or not it succeeded, so the label follows the latest attempt.
    lblAdded_->setText(presenter_.Confirmation());
    txtPlayerName_->setFocus();
}
