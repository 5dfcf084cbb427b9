/*
 * Asks for a player's cost and team in a small modal dialog. Typed text is written straight into
 * the presenter's fields, and ShowFields copies those fields back to the widgets. Keys such as
 * Enter and Escape, clicks, loss of activation and close requests are handed to the presenter,
 * which decides what happens.
 */
#include "draftroom/frmPlayerPopup.h"

#include "shell/QtWorkspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

frmPlayerPopup::frmPlayerPopup(PlayerPopupPresenter& presenter, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), presenter_(presenter)
{
    setWindowTitle(QStringLiteral("Enter Player Cost"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    lblPlayer_ = new QLabel(this);
    lblPlayer_->setAlignment(Qt::AlignCenter);
    lblPlayer_->setFrameShape(QFrame::Box);
    QFont bold = font;
    bold.setBold(true);
    lblPlayer_->setFont(bold);
    lblPlayer_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    txtCost_ = new QLineEdit(this);
    txtTeam_ = new QLineEdit(this);
    chkPopup_ = new QCheckBox(QStringLiteral("Popup after each selection"), this);
    chkPopup_->setChecked(true);
    okCmd_ = new QPushButton(QStringLiteral("ok"), this);
    // Keeps Enter on the focused button from being a click, so that it reaches keyPressEvent like
    // an Enter in the text boxes.
    okCmd_->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblPlayer_, 0, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("Cost"), this), 1, 0);
    layout->addWidget(txtCost_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Team"), this), 1, 2);
    layout->addWidget(txtTeam_, 1, 3);
    layout->addWidget(chkPopup_, 2, 0, 1, 3);
    layout->addWidget(okCmd_, 2, 3);
    setFixedSize(sizeHint().expandedTo(QSize(227, 76)));

    // The textEdited signal comes from typing and not from setText, so ShowFields does not write
    // back into the presenter.
    connect(txtCost_, &QLineEdit::textEdited, this, [this](const QString& text) { presenter_.txtCost = text; });
    connect(txtTeam_, &QLineEdit::textEdited, this, [this](const QString& text) { presenter_.txtTeam = text; });
    connect(chkPopup_, &QCheckBox::clicked, this, [this](bool checked) {
        // Stored first, so that the click handler finds the new state.
        presenter_.chkPopup = checked;
        presenter_.chkPopup_Click();
    });
    connect(okCmd_, &QPushButton::clicked, this, [this] { presenter_.okCmd_Click(); });
}

void frmPlayerPopup::Register()
{
    PlayerPopupPresenter::SetViewFactory([](PlayerPopupPresenter& presenter) -> std::unique_ptr<PlayerPopupView> {
        return std::make_unique<frmPlayerPopup>(presenter);
    });
    // The popup goes with the main window, before the application's end.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { PlayerPopupPresenter::Unload(); });
}

void frmPlayerPopup::ShowModal()
{
    if (!placed_) {
        // Centred over the main window, 1200 twips below its top; the user may move it later.
        if (QWidget* main = QtWorkspace::MainWindow()) {
            const QRect frame = main->geometry();
            // With the main window at 100 and 1000 wide, a popup 227 wide goes to 100 + 500 - 113
            // = 487.
            move(frame.left() + frame.width() / 2 - width() / 2, frame.top() + 80);
        }
        placed_ = true;
    }
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void frmPlayerPopup::HidePopup()
{
    // Hiding a dialog also ends the loop that exec runs, so ShowModal returns to its caller.
    hide();
}

void frmPlayerPopup::ShowFields()
{
    lblPlayer_->setText(presenter_.lblPlayer);
    txtCost_->setText(presenter_.txtCost);
    txtTeam_->setText(presenter_.txtTeam);
    chkPopup_->setChecked(presenter_.chkPopup);
}

void frmPlayerPopup::SelectCostText()
{
    txtCost_->selectAll();
}

void frmPlayerPopup::FocusCost()
{
    txtCost_->setFocus();
}

void frmPlayerPopup::ShowMessage(const QString& text)
{
    // The message box takes activation from the popup; the flag keeps changeEvent from treating
    // that as the user leaving.
    messageOpen_ = true;
    QMessageBox::warning(this, QStringLiteral("Quorvantel"), text);
    messageOpen_ = false;
    txtCost_->setFocus();
    txtCost_->selectAll();
}

void frmPlayerPopup::keyPressEvent(QKeyEvent* event)
{
    // Escape must not reach QDialog, which would reject the dialog without asking the presenter.
    if (event->key() == Qt::Key_Escape) {
        presenter_.KeyPress(27);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        presenter_.KeyPress(13);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPlayerPopup::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !messageOpen_)
        presenter_.Deactivate();
}

void frmPlayerPopup::closeEvent(QCloseEvent* event)
{
    // A spontaneous close comes from the window system, such as the title bar's button; one made
    // by a call to close() in the program is not. A false answer keeps the popup open.
    if (!presenter_.QueryUnload(event->spontaneous()))
        event->ignore();
    else
        QDialog::closeEvent(event);
}
