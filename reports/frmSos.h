#pragma once

#include "reports/QtTabbedReportWindow.h"
#include "reports/SosPresenter.h"

#include <QPointer>

// "Strength of Schedule": one window, opened or brought forward by its command.
class frmSos : public QtTabbedReportWindow {
    Q_OBJECT
public:
    explicit frmSos(QWidget* parent = nullptr);

    SosPresenter& presenter() { return presenter_; }
    // The open window, else a new one loaded; nullptr when loading failed (it was shown).
    static frmSos* Open();
    static frmSos* Instance() { return instance_; }

    bool DisplayInExcel() override;

private:
    SosPresenter presenter_;
    static QPointer<frmSos> instance_;
};
