/*
 * Builds a form of minimum boxes with Clear and Save above a colour key, and keeps the boxes and
 * FilterPresenter in step. Typing goes from a box through textChanged to the presenter, which then
 * tells whether Save is enabled. Clear, Save, Update and construction run the other way: the
 * presenter acts first and syncControls copies its texts into the boxes. The syncing_ flag
 * separates the two directions, so text written by syncControls is not taken for typing.
 */
#include "panes/frmPaneFilter.h"

#include "panes/QtSelectAllOnFocus.h"
#include "platform/grid/GridTypes.h"
#include "platform/gridview/GridPictures.h"
#include "platform/gridview/GridView.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtWindowFactories.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// An OleColor holds red in its lowest byte, then green, then blue, so 0x0080FF becomes red 255,
// green 128, blue 0.
QColor qColor(grid::OleColor colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

}  // namespace

frmPaneFilter::frmPaneFilter(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    auto* form = new QGridLayout(frame);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    for (int box = 0; box < FilterPresenter::boxCount; ++box) {
        auto* caption = new QLabel(QString::fromLatin1(presenter_.boxes()[size_t(box)].caption), frame);
        caption->setFont(verdana);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxes_[size_t(box)] = new QLineEdit(frame);
        boxes_[size_t(box)]->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(boxes_[size_t(box)]);
        boxes_[size_t(box)]->setMaximumWidth(70);
        form->addWidget(caption, box, 0, 1, 2);
        form->addWidget(boxes_[size_t(box)], box, 2);
        // cmdSave_ is created only after this loop, but the handler can rely on it, since no box
        // receives text before the syncControls call near the end of the constructor.
        connect(boxes_[size_t(box)], &QLineEdit::textChanged, this, [this, box](const QString& text) {
            if (syncing_)
                return;
            presenter_.SetText(box, text);
            cmdSave_->setEnabled(presenter_.saveEnabled());
        });
    }
    auto* cmdClear = new QPushButton(QStringLiteral("Clear"), frame);
    cmdSave_ = new QPushButton(QStringLiteral("Save"), frame);
    form->addWidget(cmdClear, FilterPresenter::boxCount, 0);
    form->addWidget(cmdSave_, FilterPresenter::boxCount, 2);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        presenter_.Clear();
        syncControls();
    });
    connect(cmdSave_, &QPushButton::clicked, this, [this] {
        presenter_.Save();
        syncControls();
    });
    layout->addWidget(frame);

    auto* frameKey = new QGroupBox(QStringLiteral("Key:"), this);
    auto* key = new QGridLayout(frameKey);
    int row = 0;
    for (const FilterPresenter::LegendEntry& entry : FilterPresenter::Legend()) {
        key->addWidget(new QLabel(QString::fromLatin1(entry.label), frameKey), row, 0, Qt::AlignRight);
        if (entry.swatch) {
            auto* swatch = new QLabel(frameKey);
            swatch->setFixedSize(24, 12);
            swatch->setStyleSheet(QStringLiteral("background-color: %1").arg(qColor(*entry.swatch).name()));
            key->addWidget(swatch, row, 1);
        }
        auto* icon = new QLabel(frameKey);
        icon->setPixmap(grid::GridPictures::Find(QString::fromLatin1(entry.picture)));
        key->addWidget(icon, row, 2);
        ++row;
        // The second entry leaves row at 2, so the line takes row 2 and the third entry starts at
        // row 3; the test cannot match again.
        if (row == 2) {
            auto* line = new QFrame(frameKey);
            line->setFrameShape(QFrame::HLine);
            key->addWidget(line, row++, 0, 1, 3);
        }
    }
    auto* tiers = new grid::GridView(presenter_.fg(), frameKey);
    tiers->setMinimumHeight(130);
    key->addWidget(tiers, row, 0, 1, 3);
    layout->addWidget(frameKey);
    layout->addStretch(1);
    presenter_.Load();
    syncControls();
    // The zero timer waits for the event loop, so the colour is applied after construction; with
    // the pane as context, deleting it earlier cancels the call.
    QTimer::singleShot(0, this, [this] { MainModule::ApplyFormBackColor(this); });
}

void frmPaneFilter::Update()
{
    presenter_.Update();
    syncControls();
}

void frmPaneFilter::syncControls()
{
    // setText emits textChanged whenever the text differs, so without the flag a box filled here
    // would be sent back to the presenter as an edit.
    syncing_ = true;
    for (int box = 0; box < FilterPresenter::boxCount; ++box)
        boxes_[size_t(box)]->setText(presenter_.text(box));
    syncing_ = false;
    boxes_[0]->selectAll();
    cmdSave_->setEnabled(presenter_.saveEnabled());
}

void frmPaneFilter::Register()
{
    QtWindowFactories::SetPane(PaneKind::Filter, [] {
        auto* pane = new frmPaneFilter;
        return CreatedWindow<PaneWindow>{pane, pane};
    });
}
