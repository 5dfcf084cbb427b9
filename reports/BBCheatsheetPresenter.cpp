/*
 * Runs the baseball cheat sheet around a single grid, which Run fills and which printing and the
 * workbook export then read. Printing changes the grid's font and widths, with ResizeCols handed
 * over as the way to size the columns again.
 */
#include "reports/BBCheatsheetPresenter.h"

#include "common/Shared.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"
#include "reports/BBCheatsheetBuilder.h"
#include "reports/CheatsheetExport.h"
#include "reports/SheetBuild.h"
#include "reports/SheetPrintSettings.h"

#include <algorithm>

namespace {

constexpr int yesNoCancel = 3;
constexpr int questionIcon = 32;
constexpr int answerYes = 6;
constexpr int answerNo = 7;

}  // namespace

BBCheatsheetPresenter::BBCheatsheetPresenter(CloseRequest close) : close_(std::move(close)) {}

void BBCheatsheetPresenter::close()
{
    if (close_)
        close_();
}

bool BBCheatsheetPresenter::Run()
{
    return BuildSheet(fg_, QStringLiteral("frmCheatsheet.Load"), [this] { BBCheatsheetBuilder::Build(fg_); });
}

void BBCheatsheetPresenter::ResizeCols()
{
    // Bars and the hidden column 31 are left out, so they keep their widths.
    for (int e = 0; e <= 20; e += 5)
        fg_.AutoSize(e + 1, e + 4);
    fg_.AutoSize(26, 30);
}

bool BBCheatsheetPresenter::PrintIt(const SheetPrinter& print)
{
    const int answer = Shared::ShowMessage(QStringLiteral("Would you like to print a condensed cheatsheet ") +
                                               QStringLiteral("in Portrait Mode?"),
                                           yesNoCancel, QStringLiteral("Print"), QString(), 0, questionIcon);
    // Any answer but Yes or No counts as a cancel; true is returned because nothing failed.
    if (answer != answerYes && answer != answerNo)
        return true;
    const bool portrait = answer == answerYes;
    // Stays alive until print has returned, as the return expression runs before locals are
    // destroyed.
    SheetPrintSettings settings(fg_, [this] { ResizeCols(); });
    settings.SetFontSize(portrait ? 4.75 : 6.5);
    // These are the rank columns of the five groups and the overall list. A name column of 700 is
    // widened to 860, while one of 900 stays.
    for (int rank : {1, 6, 11, 16, 21, 26}) {
        fg_.SetColWidth(rank, 240);
        fg_.SetColWidth(rank + 1, std::max(fg_.ColWidth(rank + 1), 860));  // never cut a name
        fg_.SetColWidth(rank + 2, fg_.ColWidth(rank + 2) - 60);
    }
    SheetPrintJob job;
    job.orientation = portrait ? 1 : 2;
    job.title = CheatsheetPrintTitle();
    return print(fg_, job);
}

void BBCheatsheetPresenter::FillWorkbook(xlsx::Workbook& book) const
{
    xlsx::Worksheet& sheet = book.Item(1);
    book.Rename(sheet, QStringLiteral("sheet1"));
    CheatsheetExport::FillBaseballSheet(fg_, sheet);
}
