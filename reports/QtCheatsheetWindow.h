#pragma once

#include "reports/SheetPrintJob.h"
#include "shell/FormPlacement.h"
#include "shell/MdiChild.h"

#include <QWidget>

#include <functional>

class QPrinter;

namespace grid {
class GridModel;
class GridView;
}  // namespace grid

namespace xlsx {
class Workbook;
}

// What the two cheat-sheet windows share: the grid filling the window with its margins, the
// caption "Cheatsheet", the placement under the window's name, Print as a preview set to the
// sheet's page, and the export's workbook opened with the clipboard holding the sheet's text.
class QtCheatsheetWindow : public QWidget, public MdiChild, public PlacedWindow {
    Q_OBJECT
public:
    QtCheatsheetWindow(QString placementName, QWidget* parent = nullptr);

    // Tests print to their own printer instead of the preview.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }
    grid::GridView* view() const { return view_; }

    QString Caption() const override { return QStringLiteral("Cheatsheet"); }

    // PlacedWindow
    QString PlacementName() const override { return placementName_; }
    QRect NormalGeometry() const override;
    int WindowState() const override;
    void SetNormalGeometry(const QRect& geometry) override;
    void ShowMaximized() override;
    double LogicalDpi() const override;
    bool IsOnScreen(const QRect& geometry) const override;

protected:
    // Shows the window's sheet; the derived window calls it once its grid exists.
    void Attach(grid::GridModel& fg);
    // Puts the window in the main window's workspace, maximised, placement restored.
    void Place();
    // Runs the presenter's print with the window's printer; a failure is shown with its reason.
    bool PrintWith(const std::function<bool(const SheetPrinter&)>& print);
    // Fills a new workbook under the progress window, then saves and opens it after the sheet's
    // text went to the clipboard.
    bool Export(const std::function<void(xlsx::Workbook&)>& fill);
    void closeEvent(QCloseEvent* event) override;

private:
    // The test's printer, else a preview the user prints from.
    bool printSheet(grid::GridModel& grid, const SheetPrintJob& job);

    grid::GridModel* fg_ = nullptr;
    QString placementName_;
    grid::GridView* view_ = nullptr;
    QPrinter* printer_ = nullptr;
};
