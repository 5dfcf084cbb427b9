#pragma once

#include "draftroom/RosterReportPresenter.h"
#include "shell/MdiChild.h"

#include <QWidget>

class QPrinter;

namespace grid {
class ReportView;
}

// The "Roster Report" window: the report of the roster board's players, one window per request.
class frmDraftSelectorReport : public QWidget, public MdiChild, private RosterReportView {
    Q_OBJECT
public:
    enum class View { None, ByTeam, DraftOrder };

    explicit frmDraftSelectorReport(QWidget* parent = nullptr);

    RosterReportPresenter& presenter() { return presenter_; }
    void SetPrinter(QPrinter* printer) { printer_ = printer; }

    // A new window with the view, placed in the workspace, shown maximised.
    static frmDraftSelectorReport* Open(View view);

    QString Caption() const override { return QStringLiteral("Roster Report"); }
    bool PrintIt(bool showDialog) override;
    bool DisplayInExcel() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowRows() override;
    // The columns share the report's width in the proportions of their design widths, none
    // narrower than its heading and its widest text; a report that needs more room scrolls.
    void fitColumns();

    RosterReportPresenter presenter_;
    grid::ReportView* report_;
    QPrinter* printer_ = nullptr;
};
