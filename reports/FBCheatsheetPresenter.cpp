#include "reports/FBCheatsheetPresenter.h"

#include "common/FileSystemWrapper.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"
#include "reports/CheatsheetExport.h"
#include "reports/FBCheatsheetBuilder.h"
#include "reports/SheetBuild.h"
#include "reports/SheetPrintSettings.h"

#include <QDir>

#include <algorithm>

FBCheatsheetPresenter::FBCheatsheetPresenter(CloseRequest close) : close_(std::move(close)) {}

void FBCheatsheetPresenter::close()
{
    if (close_)
        close_();
}

bool FBCheatsheetPresenter::Run(bool condensed)
{
    condensed_ = condensed;
    return BuildSheet(fg_, QStringLiteral("frmFBCheatsheet.Run"), [this, condensed] { FBCheatsheetBuilder::Build(fg_, condensed); });
}

void FBCheatsheetPresenter::ResizeCols()
{
    for (int b = 0; b <= 24; b += 6)
        fg_.AutoSize(b + 1, b + 5);
}

bool FBCheatsheetPresenter::PrintIt(const SheetPrinter& print)
{
    SheetPrintSettings settings(fg_, [this] { ResizeCols(); });
    settings.SetFontSize(condensed_ ? 5.75 : 4.75);
    // The condensed rows keep their print height on screen afterwards.
    if (condensed_)
        for (int r = 1; r < fg_.Rows(); ++r)
            fg_.SetRowHeight(r, 165);
    // The layout's name width, or the names' own at the print font where they are longer: a cut name
    // cannot be read on paper.
    for (int col : {2, 8, 14, 20})
        fg_.SetColWidth(col, std::max(fg_.ColWidth(col), condensed_ ? 1500 : 1050));
    SheetPrintJob job;
    job.orientation = condensed_ ? 2 : 1;
    job.title = CheatsheetPrintTitle();
    if (gColorCheatSheets)
        return print(fg_, job);

    // A white copy: every cell without a colour of its own prints white.
    const QString path = QDir(gDataFolder).filePath(QStringLiteral("cheatsheet.fg"));
    struct FileRemoval {
        QString path;
        ~FileRemoval() { gFileSystem.DeleteFile(path); }
    } removal{path};
    fg_.SaveGrid(path);
    grid::GridModel bwPrintFg;
    bwPrintFg.LoadGrid(path);
    bwPrintFg.Options().BackColor = grid::colorWhite;
    return print(bwPrintFg, job);
}

void FBCheatsheetPresenter::FillWorkbook(xlsx::Workbook& book) const
{
    xlsx::Worksheet& sheet = book.Item(1);
    book.Rename(sheet, QStringLiteral("sheet1"));
    CheatsheetExport::FillFootballSheet(fg_, sheet);
    sheet.SetLandscape(condensed_);
}
