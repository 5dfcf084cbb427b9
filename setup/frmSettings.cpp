/*
 * Shows program options as check boxes and keeps them in step with the presenter's page. A click
 * writes 1 or 0 to the page at once, while F2 goes to the presenter first and then back to the
 * boxes through sync. OK calls cmdOk_Click before closing; Cancel closes without it. The
 * constructor builds the controls before it installs the key filter, since the filter goes on the
 * children that exist at that moment.
 */
#include "setup/frmSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmSettings::frmSettings(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Settings"));
    setObjectName(QStringLiteral("frmSettings"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Settings"), this);
    frame->setObjectName(QStringLiteral("FramePlus1"));
    auto* list = new QVBoxLayout(frame);
    using Option = ProgramSettingsPage::Option;
    const Option order[] = {ProgramSettingsPage::QuickDraft,       ProgramSettingsPage::Reserves,
                            ProgramSettingsPage::PopupCost,        ProgramSettingsPage::Tooltips,
                            ProgramSettingsPage::ColorCheatSheets, ProgramSettingsPage::ColorProjections,
                            ProgramSettingsPage::RecalcMock};
    for (Option option : order) {
        const ProgramSettingsPage::Entry& entry = ProgramSettingsPage::Describe(option);
        auto* check = new QCheckBox(QString::fromUtf8(entry.caption), frame);
        check->setObjectName(QLatin1String(entry.box));
        // setChecked does not emit clicked, so sync can set the boxes without writing back to the
        // page.
        connect(check, &QCheckBox::clicked, this, [this, option](bool on) { presenter_.page.setValue(option, on ? 1 : 0); });
        // An option missing from the list above, such as IncludeReserves, keeps a null entry,
        // which sync skips and box() returns.
        boxes_[size_t(option)] = check;
        if (option == ProgramSettingsPage::QuickDraft) {
            auto* row = new QHBoxLayout;
            auto* note = new QLabel(QStringLiteral("(F2 to toggle mode)"), frame);
            note->setObjectName(QStringLiteral("Label1"));
            row->addWidget(check);
            row->addWidget(note);
            row->addStretch();
            list->addLayout(row);
        } else {
            list->addWidget(check);
        }
    }
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* cmdOk = new QPushButton(QStringLiteral("OK"), this);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        presenter_.cmdOk_Click();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog sees every key before its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);
    sync();
}

void frmSettings::ShowModal(QWidget* owner)
{
    frmSettings dialog(owner);
    dialog.exec();
}

bool frmSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Called for each key press, with true for F2 alone. After F2 the boxes are synced to the
        // changed page, and returning true keeps the key from the control; other keys go on to it.
        presenter_.KeyDown(key->key() == Qt::Key_F2);
        if (key->key() == Qt::Key_F2) {
            sync();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the owner, its middle a third of the way down.
    if (const QWidget* owner = parentWidget()) {
        // With an owner 1000 wide at left 100 and a dialog 300 wide, left is 100 + 700 / 2 = 450.
        // With the owner 900 high at top 50 and the dialog 240 high, top is 50 + 300 - 120 = 230.
        const QRect area = owner->window()->frameGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + area.height() / 3 - height() / 2);
    }
}

void frmSettings::sync()
{
    for (int i = 0; i < ProgramSettingsPage::OptionCount; ++i)
        if (QCheckBox* check = boxes_[size_t(i)])
            check->setChecked(presenter_.page.value(ProgramSettingsPage::Option(i)) == 1);
}
