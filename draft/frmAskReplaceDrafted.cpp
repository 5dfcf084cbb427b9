/*
 * Asks whether a drafted player is to be deleted from the roster or replaced by another. The
 * presenter holds the choice and both lists; the widgets only mirror it. A click on a tick box or
 * a choice of position goes to the presenter first, and Refresh then redraws the boxes and lists
 * from its state.
 */
#include "draft/frmAskReplaceDrafted.h"

#include "draft/TwipsRect.h"
#include "gridui/ControlColors.h"
#include "gridui/QtBackColorControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr uint32_t kInactiveTitleBar = 0x80000003u;

void fill(QComboBox* box, const ItemList& list)
{
    // Clearing and refilling changes the current index several times; the blocker keeps those
    // steps from listeners.
    const QSignalBlocker blocker(box);
    box->clear();
    for (const ItemList::Item& item : list.Items())
        box->addItem(item.text, item.data);
    // Set last, because adding to an empty box selects its first entry. An index of -1 leaves
    // nothing selected.
    box->setCurrentIndex(list.ListIndex());
}

}  // namespace

frmAskReplaceDrafted::frmAskReplaceDrafted(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Undraft/Replace Player"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // At 96 dots per inch a pixel is 15 twips, so this is 304 by 200 pixels.
    setFixedSize(TwipsRect(0, 0, 4560, 3000).size());

    auto* frameDelete = new QGroupBox(this);
    frameDelete->setGeometry(TwipsRect(120, 120, 4335, 855));
    chkDelete_ = new QCheckBox(QStringLiteral("Delete"), frameDelete);
    chkDelete_->move(8, 0);
    auto* deleteText = new QLabel(QStringLiteral("Delete this player from the roster without replacement"), frameDelete);
    deleteText->setGeometry(TwipsRect(120, 300, 4100, 450));
    deleteText->setWordWrap(true);

    auto* frameReplace = new QGroupBox(this);
    frameReplace->setGeometry(TwipsRect(120, 1080, 4335, 1365));
    chkReplace_ = new QCheckBox(QStringLiteral("Replace"), frameReplace);
    chkReplace_->move(8, 0);
    auto* positionLabel = new QLabel(QStringLiteral("Position"), frameReplace);
    positionLabel->setGeometry(TwipsRect(120, 420, 700, 255));
    cmbPosition_ = new QComboBox(frameReplace);
    cmbPosition_->setGeometry(TwipsRect(855, 390, 1920, 315));
    auto* playerLabel = new QLabel(QStringLiteral("Player"), frameReplace);
    playerLabel->setGeometry(TwipsRect(120, 840, 700, 255));
    cmbPlayer_ = new QComboBox(frameReplace);
    cmbPlayer_->setGeometry(TwipsRect(855, 810, 3120, 315));

    auto* btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setGeometry(TwipsRect(120, 2520, 975, 375));
    auto* btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setGeometry(TwipsRect(3480, 2520, 975, 375));

    // clicked comes from the user and not from setChecked, so Refresh does not set off these
    // handlers again.
    connect(chkDelete_, &QCheckBox::clicked, this, [this](bool ticked) {
        presenter_.SetDelete(ticked);
        Refresh();
    });
    connect(chkReplace_, &QCheckBox::clicked, this, [this](bool ticked) {
        presenter_.SetReplace(ticked);
        Refresh();
    });
    connect(cmbPosition_, &QComboBox::activated, this, [this](int index) {
        presenter_.ChoosePosition(index);
        Refresh();
    });
    connect(cmbPlayer_, &QComboBox::activated, this, [this](int index) { presenter_.ChoosePlayer(index); });
    // The presenter takes the decision before accept() ends the dialog, so the outcome is settled
    // when the caller resumes.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        presenter_.Ok();
        hide();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        presenter_.Cancel();
        hide();
        reject();
    });

    QtBackColorControl colours(this);
    BackColorControl* controls[] = {&colours};
    GuiUtility::SetControlsBackColor(controls, kInactiveTitleBar);
    // Centred on the owner, a third of its height down.
    if (owner) {
        const QRect frame = owner->frameGeometry();
        // The size was fixed above, so width() is already right before the dialog is shown. An
        // owner at left 100 and 1000 wide puts it at 100 + (1000 - 304) / 2 = 448.
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + frame.height() / 3);
    }
    Refresh();
}

void frmAskReplaceDrafted::Refresh()
{
    // The boxes are drawn from one flag, so exactly one is ticked, like a pair of radio buttons.
    chkDelete_->setChecked(presenter_.Delete());
    chkReplace_->setChecked(!presenter_.Delete());
    fill(cmbPosition_, presenter_.PositionList());
    fill(cmbPlayer_, presenter_.PlayerList());
}
