/*
 * Hosts the football presenter's grid in a window, with printing and export passed on to the
 * presenter. Open hands the condensed choice to Run and places the window only after a successful
 * build.
 */
#include "reports/frmFBCheatsheet.h"

#include "shell/QtWorkspace.h"

#include <QPointer>

// The close callback holds a QPointer, so a call after the window's deletion has no effect.
frmFBCheatsheet::frmFBCheatsheet(QWidget* parent)
    : QtCheatsheetWindow(QStringLiteral("frmFBCheatsheet"), parent), presenter_([self = QPointer<frmFBCheatsheet>(this)] {
          if (self)
              QtWorkspace::Close(self);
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
    return PrintWith([this](const SheetPrinter& print) { return presenter_.PrintIt(print); });
}

bool frmFBCheatsheet::DisplayInExcel()
{
    return Export([this](xlsx::Workbook& book) { presenter_.FillWorkbook(book); });
}
