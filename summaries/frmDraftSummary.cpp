/*
 * Builds the baseball window around a presenter held as a member: the views show its grids, the
 * check boxes pass the user's choices to it, and showState() copies its state back to the
 * controls. The constructor loads the presenter; Setup() then builds the content and, when that
 * succeeds, lays the controls out again.
 */
#include "summaries/frmDraftSummary.h"

#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

#include <QCheckBox>
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

frmDraftSummary::frmDraftSummary(QWidget* parent) : QtDraftSummaryFrame(parent)
{
    frameTop_ = new QGroupBox(QStringLiteral("Totals for categories selected in Setup"), this);
    chkIncludeReserves_ = new QCheckBox(QStringLiteral("Include Reserves"), frameTop_);
    chkMore_ = new QCheckBox(QStringLiteral("More Categories"), frameTop_);
    fgGoals_ = new grid::GridView(presenter_.fgGoals(), frameTop_);
    fgTop_ = new grid::GridView(presenter_.fgTop(), frameTop_);
    TabControl1_ = new QTabWidget(this);
    // Created without a parent, because addTab() below gives the page to the tab widget.
    frameBottom_ = new QWidget;
    addPlayerLists(frameBottom_, {QStringLiteral("Hitters"), QStringLiteral("Pitchers")});
    lblDraftTip_ = new QLabel(QStringLiteral("Select Team in Above Grid to see Players"), frameBottom_);
    QFont tip(QStringLiteral("Verdana"), 10);
    tip.setItalic(true);
    lblDraftTip_->setFont(tip);
    lblTeamName_ = new QLabel(frameBottom_);
    lblTeamName_->setFont(QFont(QStringLiteral("Verdana"), 11));
    lblTeamName_->setAlignment(Qt::AlignCenter);
    lblTeamName_->setFrameShape(QFrame::Box);
    frameBottomRoto_ = new QGroupBox(QStringLiteral("Roto Rank - Best Outcome receives most Points"));
    fgBottom_ = new grid::GridView(presenter_.fgBottom(), frameBottomRoto_);
    auto* buttons = new QHBoxLayout;
    // Relies on addPlayerLists() having run: it filled btnList_ in caption order, Hitters at 0 and
    // Pitchers at 1, and created fgPlayers_.
    buttons->addWidget(btnList_[0]);
    buttons->addWidget(btnList_[1]);
    buttons->addWidget(lblDraftTip_);
    buttons->addWidget(lblTeamName_, 1);
    auto* bottom = new QVBoxLayout(frameBottom_);
    bottom->addLayout(buttons);
    bottom->addWidget(fgPlayers_, 1);
    auto* roto = new QVBoxLayout(frameBottomRoto_);
    roto->addWidget(fgBottom_);
    const int totals = TabControl1_->addTab(frameBottom_, QStringLiteral("Team Totals"));
    TabControl1_->setTabToolTip(totals, QStringLiteral("Choose team above to see players"));
    const int rotoTab = TabControl1_->addTab(frameBottomRoto_, QStringLiteral("Roto Values"));
    TabControl1_->setTabToolTip(rotoTab, QStringLiteral("View Roto Totals"));

    // Set before toggled() is connected, so the presenter's own value is not sent back to it.
    chkIncludeReserves_->setChecked(presenter_.IncludeReserves());
    connect(chkIncludeReserves_, &QCheckBox::toggled, this, [this](bool checked) { presenter_.SetIncludeReserves(checked); });
    connect(chkMore_, &QCheckBox::toggled, this, [this](bool checked) { presenter_.SetMoreCategories(checked); });
    // Connected before Load(), so a change reported during loading already runs showState(); the
    // controls that it touches must exist by this point.
    followPresenter([this] { showState(); });
    presenter_.Load();
    showState();
    resize(1200, 800);
}

frmDraftSummary::~frmDraftSummary()
{
    // Must happen in this body: presenter_ is destroyed right after it, ahead of the base class
    // that holds topMouse_.
    unfollowPresenter();
}

void frmDraftSummary::Setup()
{
    if (!presenter_.Setup()) {
        // Closed once the command has finished with the window.
        gDraftSummary = gDraftSummary == this ? nullptr : gDraftSummary;
        // The zero timer fires from the event loop, so the window, which deletes itself on close,
        // outlives this call. With this as context, the timer lapses if the window is gone by
        // then.
        QTimer::singleShot(0, this, [this] { Unload(); });
        return;
    }
    chkMore_->hide();
    layOut();
}

void frmDraftSummary::showState()
{
    // Unblocked, setChecked() would emit toggled() and send the value back into the presenter.
    const QSignalBlocker blockMore(chkMore_);
    chkMore_->setChecked(presenter_.MoreCategories());
    const QSignalBlocker blockReserves(chkIncludeReserves_);
    chkIncludeReserves_->setChecked(presenter_.IncludeReserves());
    showPlayerLists(lblTeamName_);
}

void frmDraftSummary::layOut()
{
    const int dpi = logicalDpiY();
    // The upper and the lower half share the height.
    const int h = int(std::nearbyint((height() - 3 * kMargin) / 2.0));
    const int w = std::max(0, width() - 2 * kMargin);
    // At height 800, h is 395.5 rounded to 396: the frame covers 3 to 396, the tabs start at 399
    // with height 398 and end at 797, one margin above the bottom edge.
    frameTop_->setGeometry(kMargin, kMargin, w, std::max(0, h - kMargin));
    TabControl1_->setGeometry(kMargin, kMargin + h, w, std::max(0, height() - h - 2 * kMargin));
    chkIncludeReserves_->move(kInner, kFrameCaption - 4);
    chkMore_->move(kInner + chkIncludeReserves_->sizeHint().width() + 12, kFrameCaption - 4);
    const int gridTop = kFrameCaption + chkIncludeReserves_->sizeHint().height();
    const grid::GridModel& goals = presenter_.fgGoals();
    int goalsHeight = 4;
    // Row heights are in twips. Two rows of 20 pixels give 4 + 2 * 21 = 46, and the totals grid
    // gets the height left over.
    for (int row = 0; row < goals.Rows(); ++row)
        goalsHeight += grid::TwipsToPixels(goals.RowHeight(row), dpi) + 1;
    const int gridWidth = std::max(0, frameTop_->width() - 2 * kInner);
    fgGoals_->setGeometry(kInner, gridTop, gridWidth, goalsHeight);
    // Clamped at 0, as a small window would otherwise give a negative height.
    fgTop_->setGeometry(kInner, gridTop + goalsHeight, gridWidth,
                        std::max(0, frameTop_->height() - gridTop - goalsHeight - kInner));
}
