#pragma once

#include "reports/BBCheatsheetPresenter.h"
#include "reports/QtCheatsheetWindow.h"

// The baseball cheat sheet, built once when opened.
class frmCheatsheet : public QtCheatsheetWindow {
    Q_OBJECT
public:
    explicit frmCheatsheet(QWidget* parent = nullptr);

    BBCheatsheetPresenter& presenter() { return presenter_; }
    // A new sheet in the workspace; nullptr when the build failed (it was reported).
    static frmCheatsheet* Open();

    bool PrintIt(bool showDialog) override;
    bool DisplayInExcel() override;

private:
    BBCheatsheetPresenter presenter_;
};
