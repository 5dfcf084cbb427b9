/*
 * Shows the leagues in a modal chooser and tells the caller whether the program goes on. LoadDir
 * has to fill the list before Choose shows it. Row changes, deletions and the selection go to the
 * presenter, and refresh copies its list, selected row and delete permission back to the controls.
 * ended_ carries the result from select to Choose.
 */
#include "setup/frmStartupChooseLeague.h"

#include "common/Edition.h"
#include "common/EditionSite.h"
#include "setup/QtDialogTitle.h"
#include "setup/QtPictureBeside.h"
#include "shell/QtEditionPicture.h"
#include "shell/QtFormBackColor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

frmStartupChooseLeague::frmStartupChooseLeague(QWidget* parent) : QDialog(parent)
{
    // Shown before the main window sets the edition constants.
    setWindowTitle(Calculations::EditionCaption());
    auto* frame = new QGroupBox(QStringLiteral("Choose a League"));
    lstChooseLeague_ = new QListWidget;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(lstChooseLeague_);

    cmdOk_ = new QPushButton(QStringLiteral("Select"));
    cmdDelete_ = new QPushButton(QStringLiteral("Delete"));
    cmdOk_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk_);
    buttons->addStretch();
    buttons->addWidget(cmdDelete_);

    setWindowIcon(QIcon(EditionPicture(QSize(32, 32), Edition::IsBaseball(), false)));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(PictureBeside(this, frame));
    layout->addLayout(buttons);
    resize(360, 320);
    // Comes before the size is fixed, because the fixed width is the larger of the current and the
    // minimum width: 360 against a minimum of 400 would give 400.
    FitTitle(*this);
    // A chooser of fixed size: the window manager draws no resize handle under its buttons.
    setFixedSize(std::max(width(), minimumWidth()), height());

    connect(lstChooseLeague_, &QListWidget::currentRowChanged, this, [this](int row) {
        presenter_.Click(row);
        cmdDelete_->setEnabled(presenter_.deleteEnabled());
    });
    connect(lstChooseLeague_, &QListWidget::itemDoubleClicked, this, [this] { select(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { select(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] {
        presenter_.Delete();
        refresh();
    });
    cmdDelete_->setEnabled(false);
    MainModule::ApplyFormBackColor(this);
}

void frmStartupChooseLeague::LoadDir()
{
    presenter_.LoadDir();
    refresh();
}

bool frmStartupChooseLeague::Choose()
{
    // The end is assumed first: the close box and Escape do not pass through select, so a Chosen
    // outcome there is what clears the flag.
    ended_ = true;
    raise();
    exec();
    return !ended_;
}

void frmStartupChooseLeague::refresh()
{
    // Refilling the list would otherwise emit currentRowChanged and send passing rows to the
    // presenter's Click before selected() is read. With the signals blocked, the Delete button has
    // to be set here as well.
    const QSignalBlocker block(lstChooseLeague_);
    lstChooseLeague_->clear();
    lstChooseLeague_->addItems(presenter_.leagues());
    lstChooseLeague_->setCurrentRow(presenter_.selected());
    cmdDelete_->setEnabled(presenter_.deleteEnabled());
}

void frmStartupChooseLeague::select()
{
    switch (presenter_.Select()) {
    case StartupChooseLeaguePresenter::Outcome::Stay:
        return;
    case StartupChooseLeaguePresenter::Outcome::Chosen:
        ended_ = false;
        accept();
        return;
    case StartupChooseLeaguePresenter::Outcome::End:
        ended_ = true;
        reject();
        return;
    }
}
