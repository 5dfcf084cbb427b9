#pragma once

#include "draftroom/RoundReportPresenter.h"
#include "shell/MdiChild.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPrinter;

namespace grid {
class GridView;
}

// The "Draft Order Report" window: rounds by teams, closed by the next pick, undo or clear.
class frmDraftRoundReport : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit frmDraftRoundReport(QWidget* parent = nullptr);

    RoundReportPresenter& presenter() { return presenter_; }
    void SetPrinter(QPrinter* printer) { printer_ = printer; }

    static frmDraftRoundReport* Open();

    QString Caption() const override { return QStringLiteral("Draft Order Report"); }
    bool PrintIt(bool showDialog) override;
    bool DisplayInExcel() override;

private:
    RoundReportPresenter presenter_;
    QCheckBox* chkColor_;
    grid::GridView* grid_;
    QPrinter* printer_ = nullptr;
};
