/*
 * Declares a widget that owns its presenter and privately implements CrestwellWindow. ShowState
 * and ProcessPendingEvents are the callbacks of that interface, while presenter() gives the code
 * that creates the window access to the logic.
 */
#pragma once

#include "tools/export/CrestwellPresenter.h"
#include "tools/export/CrestwellWindow.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The export tool's one window: draws what its presenter holds and hands it the choices, edits and
// button clicks.
class frmCrestwell : public QWidget, private CrestwellWindow {
    Q_OBJECT
public:
    explicit frmCrestwell(const QString& programFolder, QWidget* parent = nullptr);

    CrestwellPresenter& presenter() { return presenter_; }

private:
    void ShowState() override;
    void ProcessPendingEvents() override;

    QWidget* inputFrame();
    QWidget* outputFrame();
    QWidget* stepsFrame();

    // Held by value, so it lives exactly as long as the window; a reference taken from presenter()
    // must not outlive it.
    CrestwellPresenter presenter_;
    QRadioButton* Option1_[2];
    QLabel* lblVersion_;
    QLineEdit* txtDb_;
    QLabel* lblFullPath_;
    QLineEdit* txtFilename_;
    QPushButton* cmdForMac_;
    QPushButton* cmdFgFiles_;
    QPlainTextEdit* txtSql_;
    QPushButton* cmdComm_;
    QPushButton* cmdGridColumns_;
    QPushButton* cmdRun_;
    QPushButton* cmdExportPlayers_;
    QLineEdit* txtPath_;
    QLabel* lblInstructions_;
    QLabel* lblInstr2_;
    QLabel* lblInstr3_;
};
