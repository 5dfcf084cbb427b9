#pragma once

#include "reports/FBCheatsheetPresenter.h"
#include "reports/QtCheatsheetWindow.h"

// The football cheat sheet: condensed or expanded, built once when opened.
class frmFBCheatsheet : public QtCheatsheetWindow {
    Q_OBJECT
public:
    explicit frmFBCheatsheet(QWidget* parent = nullptr);

    FBCheatsheetPresenter& presenter() { return presenter_; }

    // A new sheet in the workspace; nullptr when the build failed (it was reported).
    static frmFBCheatsheet* Open(bool condensed);

    bool PrintIt(bool showDialog) override;
    bool DisplayInExcel() override;

private:
    FBCheatsheetPresenter presenter_;
};
