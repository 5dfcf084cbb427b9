/*
 * Hosts the baseball presenter's grid in a window and passes printing and export on to that
 * presenter. Open builds the sheet before placing the window, so a window whose build failed is
 * deleted without being placed.
 */
#include "reports/frmCheatsheet.h"

#include "shell/QtWorkspace.h"

#include <QPointer>

// The presenter is given a callback that closes this window; the QPointer makes it do nothing once
// the window is gone.
frmCheatsheet::frmCheatsheet(QWidget* parent)
    : QtCheatsheetWindow(QStringLiteral("frmCheatsheet"), parent), presenter_([self = QPointer<frmCheatsheet>(this)] {
          if (self)
              QtWorkspace::Close(self);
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
    return PrintWith([this](const SheetPrinter& print) { return presenter_.PrintIt(print); });
}

bool frmCheatsheet::DisplayInExcel()
{
    return Export([this](xlsx::Workbook& book) { presenter_.FillWorkbook(book); });
}
