#include "reports/frmCheatsheet.h"

#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "platform/xlsx/Workbook.h"
#include "shell/HourglassScope.h"

#include <QPointer>

frmCheatsheet::frmCheatsheet(QWidget* parent)
    : QtCheatsheetWindow(QStringLiteral("frmCheatsheet"), parent), presenter_([self = QPointer<frmCheatsheet>(this)] {
          if (self)
              self->close();
      })
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    Attach(presenter_.fg());
}

frmCheatsheet* frmCheatsheet::Open()
{
    auto* window = new frmCheatsheet;
    if (!window->presenter_.Run()) {
        delete window;
        return nullptr;
    }
    window->Place();
    return window;
}

bool frmCheatsheet::PrintIt(bool)
{
    return presenter_.PrintIt([this](grid::GridModel& grid, const SheetPrintJob& job) { return PrintSheet(grid, job); });
}

bool frmCheatsheet::DisplayInExcel()
{
    HourglassScope hourglass;
    ProgressScope progress(Progress(), QStringLiteral("Please wait..."), false);
    xlsx::Workbook book;
    presenter_.FillWorkbook(book);
    return ShowExport(book);
}
