#pragma once

#include <QString>

#include <functional>

namespace grid {
class GridModel;
}

// One print of a cheat sheet: the grid as prepared, its orientation (1 portrait, 2 landscape),
// margins in twips and the document title. The window prints it (a preview on screen); false
// when that failed.
struct SheetPrintJob {
    int orientation = 2;
    int marginLR = 50;
    int marginTB = 300;
    QString title;
};
using SheetPrinter = std::function<bool(grid::GridModel& grid, const SheetPrintJob& job)>;

// "Quorvantel <site> cheatsheet, database date: <date>".
QString CheatsheetPrintTitle();
