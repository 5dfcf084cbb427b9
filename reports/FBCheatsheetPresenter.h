#pragma once

#include "platform/grid/GridModel.h"
#include "reports/SheetPrintJob.h"
#include "shell/AppEventListener.h"

#include <functional>

namespace xlsx {
class Workbook;
}

// The football cheat sheet window's logic: builds the sheet once (a snapshot), prints it in the
// layout's page setup and fills the workbook of the export. The league's settings, projections,
// the league itself or a cleared draft close the window.
class FBCheatsheetPresenter : public AppEventListener {
public:
    using CloseRequest = std::function<void()>;

    explicit FBCheatsheetPresenter(CloseRequest close = {});

    grid::GridModel& fg() { return fg_; }
    bool condensed() const { return condensed_; }

    // Builds the sheet under the progress window. A failure is shown and logged and the answer is
    // false: the window is not to be shown.
    bool Run(bool condensed);
    // Fits every data column to its contents.
    void ResizeCols();
    // Prints through the window's printer with the layout's font, widths and rows; with sheet
    // colours off a white copy goes through "cheatsheet.fg" in the data folder. The screen
    // settings come back and the file is gone, also when printing fails.
    bool PrintIt(const SheetPrinter& print);
    // The sheet in "sheet1" of a new workbook, headings merged and colours copied.
    void FillWorkbook(xlsx::Workbook& book) const;

    void SettingsChangedEvent() override { close(); }
    void ProjectionsEditedEvent(AppEventClass&) override { close(); }
    void LeagueChangedEvent(AppEventClass&) override { close(); }
    void RosterClearedEvent() override { close(); }

private:
    void close();

    CloseRequest close_;
    grid::GridModel fg_;
    bool condensed_ = true;
};
