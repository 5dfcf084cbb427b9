#include "reports/frmFBCheatsheet.h"

#include "common/ProgressScope.h"
#include "common/ProgressService.h"
#include "platform/xlsx/Workbook.h"
#include "shell/HourglassScope.h"

#include <QPointer>

frmFBCheatsheet::frmFBCheatsheet(QWidget* parent)
    : QtCheatsheetWindow(QStringLiteral("frmFBCheatsheet"), parent), presenter_([self = QPointer<frmFBCheatsheet>(this)] {
          if (self)
              self->close();
      })
{
    Attach(presenter_.fg());
}

frmFBCheatsheet* frmFBCheatsheet::Open(bool condensed)
{
    auto* window = new frmFBCheatsheet;
    if (!window->presenter_.Run(condensed)) {
        delete window;
        return nullptr;
    }
    window->Place();
    return window;
}

bool frmFBCheatsheet::PrintIt(bool)
{
    return presenter_.PrintIt([this](grid::GridModel& grid, const SheetPrintJob& job) { return PrintSheet(grid, job); });
}

bool frmFBCheatsheet::DisplayInExcel()
{
    HourglassScope hourglass;
    ProgressScope progress(Progress(), QStringLiteral("Please wait..."), false);
    xlsx::Workbook book;
    presenter_.FillWorkbook(book);
    return ShowExport(book);
}
