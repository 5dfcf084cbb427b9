#pragma once

#include "platform/grid/GridModel.h"
#include "reports/SheetPrintJob.h"
#include "shell/AppEventListener.h"

#include <functional>

namespace xlsx {
class Workbook;
}

// The baseball cheat sheet window's logic: one layout, built once; printed condensed in portrait
// or normal in landscape as the user answers. Settings, projections or the league close it; a
// cleared draft does not.
class BBCheatsheetPresenter : public AppEventListener {
public:
    using CloseRequest = std::function<void()>;

    explicit BBCheatsheetPresenter(CloseRequest close = {});

    grid::GridModel& fg() { return fg_; }

    // A failure is shown and logged; the answer is false then.
    bool Run();
    void ResizeCols();
    // Asks Yes (portrait, condensed), No (landscape) or Cancel (nothing printed).
    bool PrintIt(const SheetPrinter& print);
    void FillWorkbook(xlsx::Workbook& book) const;

    void SettingsChangedEvent() override { close(); }
    void ProjectionsEditedEvent(AppEventClass&) override { close(); }
    void LeagueChangedEvent(AppEventClass&) override { close(); }

private:
    void close();

    CloseRequest close_;
    grid::GridModel fg_;
};
