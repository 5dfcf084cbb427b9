#include "panes/frmPaneTop100.h"

#include "common/Edition.h"
#include "platform/gridview/GridView.h"
#include "shell/QtWindowFactories.h"

#include <QDockWidget>
#include <QTabBar>
#include <QVBoxLayout>

frmPaneTop100::frmPaneTop100(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 1);
    layout->setSpacing(0);
    tabs_ = new QTabBar(this);
    tabs_->addTab(QStringLiteral("VAM"));
    tabs_->addTab(QStringLiteral("Scoring Needs"));
    tabs_->addTab(QStringLiteral("Best Remaining"));
    tabs_->setTabVisible(1, Edition::IsBaseball());
    layout->addWidget(tabs_);
    layout->addWidget(new grid::GridView(presenter_.grid(), this), 1);
    presenter_.SetTitleChanged([this](const QString& title) {
        if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
            dock->setWindowTitle(title);
    });
    presenter_.Load();
}

void frmPaneTop100::Update() { presenter_.Update(); }

void frmPaneTop100::UpdateBB(int16_t playerType, int32_t projectionsRow)
{
    presenter_.UpdateBB(playerType, projectionsRow);
}

void frmPaneTop100::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    presenter_.Activate();
}

void frmPaneTop100::Register()
{
    QtWindowFactories::SetPane(PaneKind::Top100, [] {
        auto* pane = new frmPaneTop100;
        return CreatedWindow<PaneWindow>{pane, pane};
    });
}
