/*
 * Builds three modal dialogs as local objects, each over a presenter that holds the data and makes
 * the decisions. A function creates its presenter, has it load or ask for the data, fills the
 * controls and then blocks in exec. A confirming click hands what the user entered to the
 * presenter, whose answer decides whether the dialog is accepted; Cancel rejects without telling
 * the presenter. The handlers capture locals by reference, which works because exec returns before
 * those locals go out of scope.
 */
#include "setup/frmLeagueDialogs.h"

#include "common/EditionSite.h"
#include "setup/LeagueList.h"
#include "setup/NewLeaguePresenter.h"
#include "setup/QtDialogTitle.h"
#include "setup/QtPictureBeside.h"
#include "setup/RestoreLeaguePresenter.h"
#include "setup/SetupMessage.h"
#include "setup/SwitchLeaguesPresenter.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace LeagueDialogs {

namespace {

// The stretch comes first, so it takes the spare width and pushes the buttons to the right in the
// order given. The row has no parent yet; the caller has to hand it to addLayout, which takes
// ownership.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

}  // namespace

void ShowNewLeague(QWidget* owner)
{
    // Declared before the dialog, so it is destroyed after it and outlives the handlers that refer
    // to it.
    NewLeaguePresenter logic;
    logic.LoadDir();
    QDialog dialog(owner);
    dialog.setWindowTitle(logic.Caption());
    auto* layout = new QVBoxLayout(&dialog);
    auto* frame = new QGroupBox(QStringLiteral("Create/Copy League"), &dialog);
    auto* inner = new QVBoxLayout(frame);
    auto* leagueCmb = new QComboBox(frame);
    leagueCmb->addItems(logic.Leagues());
    auto* txtNewLeague = new QLineEdit(frame);
    txtNewLeague->setMaxLength(40);
    inner->addWidget(new QLabel(QStringLiteral("Choose an existing league to model the new league from:"), frame));
    inner->addWidget(leagueCmb);
    inner->addWidget(new QLabel(QStringLiteral("Choose a name for the new league:"), frame));
    inner->addWidget(txtNewLeague);
    inner->addWidget(new QLabel(QStringLiteral("After creation you will be logged into the new league"), frame));
    layout->addLayout(PictureBeside(&dialog, frame));
    auto* cmdOk = new QPushButton(QStringLiteral("Save"), &dialog);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    layout->addLayout(buttonRow({cmdOk, cmdCancel}));
    // The presenter learns the choice and the name only at the click. An empty combo box has the
    // index -1, so selected can be -1.
    QObject::connect(cmdOk, &QPushButton::clicked, &dialog, [&] {
        logic.selected = leagueCmb->currentIndex();
        logic.txtNewLeague = txtNewLeague->text();
        if (logic.cmdOk_Click())
            dialog.accept();
    });
    QObject::connect(cmdCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    logic.hide = [&dialog] { dialog.hide(); };
    dialog.exec();
}

void ShowSwitchLeagues(QWidget* owner, const LeagueFileServices& services)
{
    SwitchLeaguesPresenter logic(services);
    logic.LoadDir();
    QDialog dialog(owner);
    dialog.setWindowTitle(gEditionCaption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* frame = new QGroupBox(QStringLiteral("Choose A League"), &dialog);
    auto* inner = new QVBoxLayout(frame);
    auto* list = new QListWidget(frame);
    inner->addWidget(list);
    layout->addLayout(PictureBeside(&dialog, frame));
    auto* cmdOk = new QPushButton(QStringLiteral("Select"), &dialog);
    auto* cmdDelete = new QPushButton(QStringLiteral("Delete"), &dialog);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    layout->addLayout(buttonRow({cmdOk, cmdDelete, cmdCancel}));
    FitTitle(dialog);
    // Refills the list and sets the Delete button from the presenter, at the start and after a
    // deletion. The first call comes before the handlers are connected, so that filling does not
    // reach lstChooseLeague_Click.
    auto refresh = [&] {
        list->clear();
        list->addItems(logic.Leagues());
        cmdDelete->setEnabled(logic.DeleteEnabled());
    };
    refresh();
    // DeleteEnabled is asked after the presenter has been given the new row, so that the button
    // fits the league now chosen. A list without a current row gives -1.
    QObject::connect(list, &QListWidget::currentRowChanged, &dialog, [&](int row) {
        logic.lstChooseLeague_Click(row);
        cmdDelete->setEnabled(logic.DeleteEnabled());
    });
    QObject::connect(cmdDelete, &QPushButton::clicked, &dialog, [&] {
        logic.cmdDelete_Click();
        refresh();
    });
    QObject::connect(cmdOk, &QPushButton::clicked, &dialog, [&] {
        dialog.hide();
        if (!logic.cmdOk_Click())
            dialog.show();
        else
            dialog.accept();
    });
    QObject::connect(cmdCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();
}

void ShowRestoreLeague(QWidget* owner, const LeagueFileServices& services)
{
    RestoreLeaguePresenter logic(services);
    if (!logic.ChooseFolder())
        return;
    QDialog dialog(owner);
    dialog.setWindowTitle(gEditionCaption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Select the checkbox for the teams you wish to restore.  The system will "
                                                "be restarted after restoring."),
                                 &dialog));
    auto* frame = new QGroupBox(QStringLiteral("Backed up Leagues"), &dialog);
    auto* inner = new QVBoxLayout(frame);
    // Only the box of a league's row can be changed; the paths stay with the logic.
    auto* fg = new QTreeWidget(frame);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setHeaderLabels({QStringLiteral("Import"), QStringLiteral("League")});
    fg->setRootIsDecorated(false);
    fg->setSelectionMode(QAbstractItemView::NoSelection);
    // One tree item per row, in the order of Rows(): the Restore handler matches them by index
    // alone, so item 2 stands for Rows()[2]. Sorting the tree or skipping a row here would tie a
    // tick to the wrong league.
    for (const RestoreLeaguePresenter::Row& row : logic.Rows()) {
        auto* item = new QTreeWidgetItem(fg, {QString(), row.league});
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(0, row.import ? Qt::Checked : Qt::Unchecked);
    }
    fg->resizeColumnToContents(0);
    fg->resizeColumnToContents(1);
    inner->addWidget(fg);
    layout->addWidget(frame);
    auto* cmdRestore = new QPushButton(QStringLiteral("Restore"), &dialog);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    layout->addLayout(buttonRow({cmdRestore, cmdCancel}));
    FitTitle(dialog);
    // The ticks are copied into the rows just before cmdRestore_Click runs. Until then the rows
    // keep the values they were loaded with, and Cancel leaves them so.
    QObject::connect(cmdRestore, &QPushButton::clicked, &dialog, [&] {
        for (int i = 0; i < fg->topLevelItemCount(); ++i)
            logic.Rows()[size_t(i)].import = fg->topLevelItem(i)->checkState(0) == Qt::Checked;
        if (logic.cmdRestore_Click())
            dialog.accept();
    });
    QObject::connect(cmdCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();
}

}  // namespace LeagueDialogs
