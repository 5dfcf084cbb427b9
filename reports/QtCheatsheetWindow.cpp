/*
 * Hosts a cheat-sheet grid in a workspace window and routes its printing, export and placement. A
 * derived window calls Attach once its grid exists and then Place; Export needs the attached grid,
 * while PrintWith receives the grid to print from the presenter's callback. Geometry questions are
 * answered for the surrounding sub-window when there is one. The placement is saved on closing and
 * also when the program quits.
 */
#include "reports/QtCheatsheetWindow.h"

#include "common/ErrorLog.h"
#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "common/Shared.h"
#include "gridui/ExcelExport.h"
#include "platform/grid/GridModel.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/gridview/GridView.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"
#include "shell/HourglassScope.h"
#include "shell/QtWorkspace.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>

// The window deletes itself on closing, so it must be created with new and not be used after that.
QtCheatsheetWindow::QtCheatsheetWindow(QString placementName, QWidget* parent)
    : QWidget(parent), placementName_(std::move(placementName))
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // A sheet still open when the program ends is not closed on its own: it keeps its place here.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { FormPlacement::SaveFormPlacement(*this); });
}

// Keeps a pointer to the grid and does not own it; the view belongs to this window as its child.
void QtCheatsheetWindow::Attach(grid::GridModel& fg)
{
    fg_ = &fg;
    view_ = new grid::GridView(fg, this);
    layout()->addWidget(view_);
}

void QtCheatsheetWindow::Place()
{
    // Entering the workspace comes first, so that the restored placement applies to the sub-window
    // and not to the bare widget.
    QtWorkspace::Place(this);
    FormPlacement::RestoreFormPlacement(*this);
    QtWorkspace::Show(this);
    QtWorkspace::BringToFront(this);
}

namespace {

// The workspace's sub-window when the window has one: that is what the user moves and sizes.
QWidget* placedWidget(const QWidget* window)
{
    // Without a parent, or with one of another type, the cast gives null and the window itself is
    // used.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return sub ? static_cast<QWidget*>(sub) : const_cast<QWidget*>(window);
}

}  // namespace

QRect QtCheatsheetWindow::NormalGeometry() const
{
    const QWidget* w = placedWidget(this);
    // A maximised or minimised window reports its restored geometry, so saving it does not lose
    // the user's own size.
    return w->isMaximized() || w->isMinimized() ? w->normalGeometry() : w->geometry();
}

int QtCheatsheetWindow::WindowState() const
{
    const QWidget* w = placedWidget(this);
    // 0 is normal, 1 minimised and 2 maximised. Minimised is tested first and wins when both are
    // set.
    return w->isMinimized() ? 1 : w->isMaximized() ? 2 : 0;
}

void QtCheatsheetWindow::SetNormalGeometry(const QRect& geometry)
{
    QtWorkspace::SetNormalGeometry(this, geometry);
}

void QtCheatsheetWindow::ShowMaximized()
{
    QtWorkspace::Maximize(this);
}

double QtCheatsheetWindow::LogicalDpi() const
{
    return logicalDpiX() > 0 ? logicalDpiX() : 96;
}

bool QtCheatsheetWindow::IsOnScreen(const QRect& geometry) const
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(geometry))
            return true;
    return false;
}

bool QtCheatsheetWindow::PrintWith(const std::function<bool(const SheetPrinter&)>& print)
{
    try {
        return print([this](grid::GridModel& grid, const SheetPrintJob& job) { return printSheet(grid, job); });
    } catch (const rt::Error& error) {
        // A print copy that cannot be written, say: the reason, once; the sheet is as it was.
        Calculations::WriteErrorLog(QStringLiteral("Cheatsheet print"), error);
        Shared::ShowMessage(QStringLiteral("The cheatsheet could not be printed: ") + error.description());
        // True here means the failure has been dealt with, not that a page was printed.
        return true;
    }
}

bool QtCheatsheetWindow::printSheet(grid::GridModel& grid, const SheetPrintJob& job)
{
    if (printer_)
        return grid::GridPrinter::PrintGrid(grid, *printer_, job.title, false, job.orientation, job.marginLR,
                                            job.marginTB, this);
    grid::GridPrinter::PrintPreview(grid, job.title, job.orientation, job.marginLR, job.marginTB, this);
    // True is returned once the preview call ends, whether or not the user printed from it.
    return true;
}

bool QtCheatsheetWindow::Export(const std::function<void(xlsx::Workbook&)>& fill)
{
    HourglassScope hourglass;
    xlsx::Workbook book;
    {
        // The inner block ends the progress display before the clipboard is filled and the
        // workbook is opened.
        ProgressScope progress(Progress(), QStringLiteral("Please wait..."), false);
        fill(book);
    }
    // The sheet's text stays on the clipboard, as a paste into the workbook would leave it.
    QGuiApplication::clipboard()->setText(fg_->Clip({0, 0, fg_->Rows() - 1, fg_->Cols() - 1}));
    fg_->Select(0, 0);
    GuiUtility::ShowWorkbook(book, QStringLiteral("Cheatsheet.xlsx"));
    return true;
}

void QtCheatsheetWindow::closeEvent(QCloseEvent* event)
{
    // Saved before the base class handles the event, while the window still has its place.
    FormPlacement::SaveFormPlacement(*this);
    QWidget::closeEvent(event);
}
