/*
 * Builds the football window around its own presenter, with one button and one list per caption
 * that the presenter supplies. The constructor connects the controls and loads; Setup() builds the
 * content, and each show event activates the presenter and repeats the layout. The upper frame
 * grows with the totals grid's rows up to a limit, and the player lists get the remaining height.
 */
#include "summaries/frmFBDraftSummary.h"

#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

frmFBDraftSummary::frmFBDraftSummary(QWidget* parent) : QtDraftSummaryFrame(parent)
{
    frameTop_ = new QGroupBox(QStringLiteral("Totals for categories selected in Setup"), this);
    chkMore_ = new QCheckBox(QStringLiteral("More Categories"), frameTop_);
    fgTop_ = new grid::GridView(presenter_.fgTop(), frameTop_);
    frameBottom_ = new QGroupBox(this);
    addPlayerLists(frameBottom_, FBDraftSummaryPresenter::ListCaptions());
    lblTeamName_ = new QLabel(frameBottom_);
    QFont bold = lblTeamName_->font();
    bold.setBold(true);
    lblTeamName_->setFont(bold);
    connect(chkMore_, &QCheckBox::toggled, this, [this](bool ticked) { presenter_.SetMoreCategories(ticked); });
    // Follows the creation of the box, the label and the lists, since showState() uses them as
    // soon as a change is reported.
    followPresenter([this] { showState(); });
    presenter_.Load();
    showState();
    resize(1200, 800);
}

frmFBDraftSummary::~frmFBDraftSummary()
{
    unfollowPresenter();
}

void frmFBDraftSummary::Setup()
{
    presenter_.Setup();
    layOut();
}

void frmFBDraftSummary::showEvent(QShowEvent* event)
{
    QtDraftSummaryFrame::showEvent(event);
    presenter_.Activate();
    // Comes after Activate(), so that the frame is measured from the grid as that call leaves it.
    layOut();
}

void frmFBDraftSummary::showState()
{
    // Keeps the setChecked() below from coming back as SetMoreCategories().
    const QSignalBlocker block(chkMore_);
    chkMore_->setChecked(presenter_.MoreCategories());
    showPlayerLists(lblTeamName_);
}

void frmFBDraftSummary::layOut()
{
    const int dpi = logicalDpiY();
    const grid::GridModel& top = presenter_.fgTop();
    // Row 0 stands for the height of every row; a grid without rows falls back to the default.
    const int rowHeight = top.Rows() > 0 ? top.RowHeight(0) : grid::defaultRowHeight;
    // With rows of 240 twips, 10 rows ask for 13 * 240 = 3120 twips, 208 pixels at 96 dpi. From 12
    // rows on, the limit of 3600 twips, 240 pixels, holds. Caption and check box come on top of
    // either.
    const int h = std::min(grid::TwipsToPixels((top.Rows() + 3) * rowHeight, dpi), grid::TwipsToPixels(3600, dpi))
                  + kFrameCaption + chkMore_->sizeHint().height();
    const int w = std::max(0, width() - 2 * kMargin);
    frameTop_->setGeometry(kMargin, kMargin, w, h);
    chkMore_->move(kInner, kFrameCaption - 4);
    const int gridTop = kFrameCaption + chkMore_->sizeHint().height();
    fgTop_->setGeometry(kInner, gridTop, std::max(0, w - 2 * kInner), std::max(0, h - gridTop - kInner));
    frameBottom_->setGeometry(kMargin, kMargin + h, w, std::max(0, height() - kMargin - h - kMargin));
    int x = kInner;
    for (QPushButton* button : btnList_) {
        // Button widths of 60 and 95 become 80 and 95, placed at x = 8 and x = 92.
        const int bw = std::max(80, button->sizeHint().width());
        button->setGeometry(x, kInner, bw, button->sizeHint().height());
        x += bw + 4;
    }
    // Needs at least one caption, as the first button's height also sets that of the team label.
    const int buttonHeight = btnList_[0]->sizeHint().height();
    const int labelTop = kInner + buttonHeight + 4;
    lblTeamName_->setGeometry(kInner, labelTop, std::max(0, frameBottom_->width() - 2 * kInner), buttonHeight);
    const int listTop = labelTop + buttonHeight + 4;
    fgPlayers_->setGeometry(kInner, listTop, std::max(0, frameBottom_->width() - 2 * kInner),
                            std::max(0, frameBottom_->height() - listTop - kInner));
}
