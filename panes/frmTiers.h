#pragma once

#include "panes/TiersPresenter.h"
#include "shell/MdiChild.h"

#include <QWidget>

class QLabel;
class QToolButton;

// The "Draft Advisor" child window of the main window's workspace: best remaining per position
// over the tiers, the team money and the position needs. Command 203 opens it.
class frmTiers : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit frmTiers(QWidget* parent = nullptr);
    ~frmTiers() override;

    TiersPresenter& presenter() { return presenter_; }
    QString Caption() const override { return QStringLiteral("Draft Advisor"); }

    // Registers the "Draft Advisor" command.
    static void Register();
    // The command: the window made when there is none, then in front and maximised.
    static void Run();

protected:
    bool event(QEvent* event) override;

private:
    // The grids' heights follow their row counts, as the frames fit their grids.
    void ArrangeFrames();

    TiersPresenter presenter_;
    QToolButton* btnSelectPos_ = nullptr;
    QWidget* frameTeamStats_ = nullptr;
    QLabel* tip_ = nullptr;  // below the scrolled frames, as wide as the window
};
