#include "panes/frmPaneSearch.h"

#include "gridui/QuickDraft.h"
#include "panes/QtPaneGrid.h"
#include "panes/QtSelectAllOnFocus.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtWindowFactories.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

frmPaneSearch::frmPaneSearch(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* frame = new QGroupBox(QStringLiteral("All or part of a players name:"), this);
    auto* frameLayout = new QHBoxLayout(frame);
    txtSearch_ = new QLineEdit(frame);
    SelectAllOnFocus(txtSearch_);
    chkHideDrafted_ = new QCheckBox(QStringLiteral("Hide Drafted"), frame);
    frameLayout->addWidget(txtSearch_, 1);
    frameLayout->addWidget(chkHideDrafted_);
    layout->addWidget(frame);
    presenter_.Load();
    chkHideDrafted_->setChecked(presenter_.hideDrafted());
    layout->addWidget(new QtPaneGrid(presenter_.fgsearch(), presenter_.mouse(), this), 1);
    connect(txtSearch_, &QLineEdit::textChanged, this, [this](const QString& text) { presenter_.SetSearchText(text); });
    connect(chkHideDrafted_, &QCheckBox::toggled, this, [this](bool on) { presenter_.SetHideDrafted(on); });
    QTimer::singleShot(0, this, [this] { MainModule::ApplyFormBackColor(this); });
}

void frmPaneSearch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    presenter_.Activate();
    const QSignalBlocker quiet(chkHideDrafted_);
    chkHideDrafted_->setChecked(presenter_.hideDrafted());
}

void frmPaneSearch::keyPressEvent(QKeyEvent* event)
{
    GuiUtility::CheckQuickDraftKey();
    QWidget::keyPressEvent(event);
}

void frmPaneSearch::Register()
{
    QtWindowFactories::SetPane(PaneKind::Search, [] {
        auto* pane = new frmPaneSearch;
        return CreatedWindow<PaneWindow>{pane, pane};
    });
}
