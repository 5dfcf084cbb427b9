/*
 * Shows the draft order grid, the keeper filter and two help texts, and passes the user's actions
 * to the presenter, which holds the data and the grid model. After a filter action the view reads
 * the filter's entries and index back from the presenter, because the presenter may change them.
 * The presenter calls the view through two hooks, one to focus the filter and one to place it
 * after column widths change. The constructor sets both hooks and the destructor clears them.
 */
#include "draft/DraftOrderCtlView.h"

#include "draft/TwipsRect.h"
#include "gridui/ControlColors.h"
#include "gridui/QtBackColorControl.h"
#include "platform/gridview/GridView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

namespace {

constexpr uint32_t kInactiveTitleBar = 0x80000003u;

// A combo box that refreshes its entries just before its list opens.
class FilterBox : public QComboBox {
public:
    // The callback runs before the base class opens the list, so the user sees the refreshed
    // entries.
    FilterBox(QWidget* parent, std::function<void()> dropDown) : QComboBox(parent), dropDown_(std::move(dropDown)) {}
    void showPopup() override
    {
        dropDown_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> dropDown_;
};

QLabel* helpLabel(QWidget* parent, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

}  // namespace

// The other constructor does all the set-up on a presenter created here; the body then hands that
// presenter to ownPresenter_. For a presenter kept by the host, ownPresenter_ stays null and
// nothing is deleted.
draftOrderCtl::draftOrderCtl(DraftOrderHost& host, QWidget* parent)
    : draftOrderCtl(*new DraftOrderPresenter(host), parent)
{
    ownPresenter_.reset(&presenter_);
}

draftOrderCtl::draftOrderCtl(DraftOrderPresenter& presenter, QWidget* parent) : QWidget(parent), presenter_(presenter)
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // Qt holds back the resize event of a widget not yet shown, so resizeEvent does not run here
    // before the grid and the labels exist.
    resize(TwipsRect(0, 0, 10140, 5685).size());
    btnClearKeepers_ = new QPushButton(QStringLiteral("Clear Keepers"), this);
    btnClearKeepers_->setGeometry(TwipsRect(120, 120, 1455, 315));
    lblFilter_ = new QLabel(QStringLiteral("Keeper Filter:"), this);
    lblFilter_->setGeometry(TwipsRect(2775, 150, 1695, 255));
    lblFilter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbKeeperFilter_ = new FilterBox(this, [this] {
        presenter_.cmbKeeperFilter_DropDown();
        showFilterEntries();
    });
    cmbKeeperFilter_->setGeometry(TwipsRect(4575, 105, 1680, 315));
    fgDraftOrder_ = new grid::GridView(presenter_.fgDraftOrder(), this);
    fgDraftOrder_->setGeometry(TwipsRect(120, 525, 7215, 5130));
    helpOrder_ = helpLabel(this,
                           QStringLiteral("Draft Order: If your league uses a different type of draft order than selected "
                                          "on the League tab, you can change the order by selecting the appropiate team "
                                          "in the corresponding round. This also applies to trades in drafting order."),
                           TwipsRect(7440, 525, 2655, 1935));
    helpKeepers_ = helpLabel(this,
                             QStringLiteral("Keeper Selections: By clicking in the right space next to the appropiate team "
                                            "name and round, you can specify the kept players. During your Draft or in the "
                                            "Mock Draft mode, this information will be reflected in the appropiate rounds."),
                             TwipsRect(7440, 2685, 2655, 1935));

    connect(btnClearKeepers_, &QPushButton::clicked, this, [this] { presenter_.btnClearKeepers_Click(); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. The
    // entries are shown again because choosing the separator line makes the presenter fall back to
    // the first entry.
    connect(cmbKeeperFilter_, &QComboBox::activated, this, [this](int index) {
        presenter_.cmbKeeperFilter_Click(index);
        showFilterEntries();
    });
    presenter_.SetFocusFilter([this] { cmbKeeperFilter_->setFocus(); });
    presenter_.SetPlaceFilter([this] { placeFilter(); });

    QtBackColorControl colours(this);
    BackColorControl* controls[] = {&colours};
    GuiUtility::SetControlsBackColor(controls, kInactiveTitleBar);
}

draftOrderCtl::~draftOrderCtl()
{
    // A presenter its host keeps outlives this view.
    presenter_.SetFocusFilter({});
    // Both hooks capture this view, so the presenter must not keep them once the view is gone.
    presenter_.SetPlaceFilter({});
}

void draftOrderCtl::InitDraftOrder()
{
    presenter_.InitDraftOrder();
    // Comes after the presenter's call, which refills the entries and sets the filter back to the
    // first one.
    showFilterEntries();
}

void draftOrderCtl::showFilterEntries()
{
    // Clearing and refilling would otherwise send index change signals for states the user never
    // chose.
    const QSignalBlocker blocker(cmbKeeperFilter_);
    cmbKeeperFilter_->clear();
    for (const DraftOrderPresenter::FilterEntry& entry : presenter_.KeeperFilterEntries())
        cmbKeeperFilter_->addItem(entry.text, entry.kind);
    // An index of -1 leaves the box without a selection.
    cmbKeeperFilter_->setCurrentIndex(presenter_.KeeperFilterIndex());
}

void draftOrderCtl::placeGrid()
{
    // The grid widens with its columns (a long team name) as far as the control leaves room
    // beside the help texts, so Keeper and Cost stay in view; it is never narrower than designed.
    const grid::GridModel& grid = presenter_.fgDraftOrder();
    // Hidden columns take no room and are left out of the sum.
    int columns = 0;
    for (int col = 0; col < grid.Cols(); ++col)
        if (!grid.ColHidden(col))
            columns += grid::TwipsToPixels(grid.ColWidth(col), 96);
    const int frame = 2 * fgDraftOrder_->body()->frameWidth() + 2;
    const int wanted = columns + frame + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int gap = grid::TwipsToPixels(105, 96);
    // The room left once the gap, the help texts and a right margin are taken off. At 15 twips a
    // pixel, a control 776 wide with the grid at x 8 leaves 776 - 8 - 7 - 177 - 8 = 576.
    const int room = width() - fgDraftOrder_->x() - gap - helpOrder_->width() - grid::TwipsToPixels(120, 96);
    // The designed width is 7215 / 15 = 481. With room for 576, columns that want 540 get 540,
    // those that want 700 get 576, and those that want 300 still get 481.
    const int gridWidth = std::max(grid::TwipsToPixels(7215, 96), std::min(wanted, room));
    fgDraftOrder_->resize(gridWidth, std::max(0, height() - fgDraftOrder_->y() - grid::TwipsToPixels(100, 96)));
    const int helpLeft = fgDraftOrder_->x() + gridWidth + gap;
    helpOrder_->move(helpLeft, helpOrder_->y());
    helpKeepers_->move(helpLeft, helpKeepers_->y());
}

void draftOrderCtl::placeFilter()
{
    // The grid takes its new width first, as this is called after column widths have changed.
    placeGrid();
    // The label ends and the filter box begins where the Keeper column begins.
    const grid::GridModel& grid = presenter_.fgDraftOrder();
    // Four columns of 1500 twips before Keeper are 400 pixels, so with the grid at x 8 the box
    // starts at 408 and the label ends there.
    int left = fgDraftOrder_->x();
    for (int col = 0; col < DraftOrderPresenter::colKeeper; ++col)
        left += grid::TwipsToPixels(grid.ColWidth(col), 96);
    lblFilter_->move(left - lblFilter_->width(), lblFilter_->y());
    cmbKeeperFilter_->move(left, cmbKeeperFilter_->y());
}

void draftOrderCtl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The filter need not move here: its place depends on the grid's left edge and the column
    // widths, which a resize leaves alone.
    placeGrid();
}
