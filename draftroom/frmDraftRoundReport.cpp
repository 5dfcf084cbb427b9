/*
 * Shows the round-by-team grid in a workspace window, with a check box for the position colours
 * and two coloured labels as their legend. The view, the printing and the export work on the one
 * grid model that the presenter member holds, so they agree on its contents. A close asked for by
 * the presenter comes back through the request given to it here and is passed to the workspace.
 */
#include "draftroom/frmDraftRoundReport.h"

#include "common/Edition.h"
#include "draftroom/QtDraftRoomHost.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"
#include "shell/QtWorkspace.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QLabel* legend(const QString& caption, grid::OleColor colour, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(65);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, grid::ToQColor(colour));
    label->setPalette(palette);
    return label;
}

}  // namespace

frmDraftRoundReport::frmDraftRoundReport(QWidget* parent)
    : QWidget(parent),
      presenter_([self = QPointer<frmDraftRoundReport>(this)] {
          // The request holds a guarded pointer, which turns null when the widget is destroyed, so
          // a late request does nothing.
          if (self)
              QtWorkspace::Close(self);
      }),
      chkColor_(new QCheckBox(QStringLiteral("Color Positions"), this)), grid_(new grid::GridView(presenter_.fg(), this))
{
    setWindowTitle(Caption());
    // Open makes a new window each time, so a close has to free this one along with its presenter.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Has to agree with colorPositions_, which also starts true: the connection below hears user
    // clicks and not setChecked, so a different start here would leave the box and the colours
    // apart.
    chkColor_->setChecked(true);
    top->addWidget(chkColor_);
    QLabel* batters = legend(QStringLiteral("Batters"), RoundReportPresenter::PositionColor(QStringLiteral("1B")), this);
    QLabel* pitchers = legend(QStringLiteral("Pitchers"), RoundReportPresenter::PositionColor(QStringLiteral("P")), this);
    top->addWidget(batters);
    top->addWidget(pitchers);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    const bool baseball = Edition::IsBaseball();
    for (QWidget* widget : {static_cast<QWidget*>(chkColor_), static_cast<QWidget*>(batters),
                            static_cast<QWidget*>(pitchers)})
        widget->setVisible(baseball);
    connect(chkColor_, &QCheckBox::clicked, this, [this](bool checked) { presenter_.SetColorPositions(checked); });
}

frmDraftRoundReport* frmDraftRoundReport::Open()
{
    auto* window = new frmDraftRoundReport;
    window->presenter_.Setup();
    QtWorkspace::OpenMaximized(window);
    return window;
}

bool frmDraftRoundReport::PrintIt(bool)
{
    const QString name = QStringLiteral("Draft Order Report");
    if (printer_)
        return grid::GridPrinter::PrintGrid(presenter_.fg(), *printer_, name, true, 2, 50, 300, this);
    return grid::GridPrinter::PrintGrid(presenter_.fg(), name, true, 2, 50, 300, this);
}

bool frmDraftRoundReport::DisplayInExcel()
{
    return QtDraftRoomHost::ExportRosters(&presenter_.fg());
}
