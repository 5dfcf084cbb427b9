/*
 * Builds the control's widgets in one pass; Qt's parent chain deletes them with the control, while
 * the grid's model belongs to the presenter and is only handed to the view.
 */
#include "setup/GoalsCtlView.h"

#include "platform/gridview/GridView.h"
#include "setup/GoalsPresenter.h"

#include <QGroupBox>
#include <QVBoxLayout>

goalsCtl::goalsCtl(GoalsPresenter& presenter, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* inner = new QVBoxLayout(frame);
    auto* fg = new grid::GridView(presenter.fg(), frame);
    fg->setObjectName(QStringLiteral("fg"));
    inner->addWidget(fg);
    layout->addWidget(frame);
}
