/*
 * Builds a tool window with two grids side by side, for moving columns between an available and a
 * visible list. The window handles only widgets and geometry: button clicks and grid double-clicks
 * both end in the presenter, which also supplies the models the grids draw. The constructor builds
 * and wires everything once; Init then has the presenter fill the lists and brings the window up,
 * and can be called again after the window was hidden. Positions are written in twips and
 * converted to pixels for the screen's resolution.
 */
#include "gridui/frmChooseColumns.h"

#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// The window's layout in twips.
constexpr int windowHeight = 6645;
// Lists and buttons stand in a row with gaps of 75 twips: the left list ends at 75 + 1575 = 1650,
// the buttons span 1725 to 2220 and the right list starts at 2295. Widening one means moving what
// stands to its right.
constexpr int listTop = 390, listWidth = 1575;
constexpr int availLeft = 75, visibleLeft = 2295;
constexpr int buttonLeft = 1725, addTop = 405, removeTop = 885, buttonWidth = 495, buttonHeight = 375;
constexpr int mainWindowGap = 1200;

}  // namespace

// Ties a grid model's double-click to an action for as long as the object lives. The model is not
// owned and must outlive it, because the destructor still calls it; in the window, presenter_ is
// declared before the listeners and so is destroyed after them.
class frmChooseColumns::DoubleClick : public grid::GridListener {
public:
    DoubleClick(grid::GridModel& list, std::function<void()> action) : list_(list), action_(std::move(action))
    {
        list_.AddListener(this);
    }
    ~DoubleClick() override { list_.RemoveListener(this); }
    void DblClick() override { action_(); }

private:
    grid::GridModel& list_;
    std::function<void()> action_;
};

frmChooseColumns::frmChooseColumns(ChooserProjections& projections, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), presenter_(projections),
      mainWindow_(mainWindow)
{
    setWindowTitle(QStringLiteral("Select Columns to View"));
    QFont labelFont(QStringLiteral("Verdana"));
    labelFont.setPointSizeF(8.25);
    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(13.5);
    buttonFont.setBold(true);

    lblAvail_ = new QLabel(QStringLiteral("Available Columns"), this);
    lblVisible_ = new QLabel(QStringLiteral("Visible Columns"), this);
    for (QLabel* label : {lblAvail_, lblVisible_})
        label->setFont(labelFont);
    fgAvail_ = new grid::GridView(presenter_.fgAvail(), this);
    fgVisible_ = new grid::GridView(presenter_.fgVisible(), this);
    cmdAdd_ = new QPushButton(QStringLiteral(">"), this);
    cmdRemove_ = new QPushButton(QStringLiteral("<"), this);
    for (QPushButton* button : {cmdAdd_, cmdRemove_})
        button->setFont(buttonFont);
    cmdCancel_ = new QPushButton(QStringLiteral("cancel"), this);
    // Escape works through this button, so it is covered by the list instead of hidden: Qt does
    // not fire the shortcut of a hidden button.
    cmdCancel_->setShortcut(Qt::Key_Escape);
    cmdCancel_->lower();  // under the left list
    cmdCopyFrom_ = new QPushButton(QStringLiteral("Copy Columns From"), this);
    leaguesCombo_ = new QComboBox(this);
    cmdCopyFrom_->hide();
    leaguesCombo_->hide();

    connect(cmdAdd_, &QPushButton::clicked, this, [this] { presenter_.cmdAdd_Click(); });
    connect(cmdRemove_, &QPushButton::clicked, this, [this] { presenter_.cmdRemove_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::hide);
    availClick_ = std::make_unique<DoubleClick>(presenter_.fgAvail(), [this] { presenter_.cmdAdd_Click(); });
    visibleClick_ = std::make_unique<DoubleClick>(presenter_.fgVisible(), [this] { presenter_.cmdRemove_Click(); });

    bool enabled = false;
    leaguesCombo_->addItems(presenter_.FillLeagueList(enabled));
    cmdCopyFrom_->setEnabled(enabled);
    leaguesCombo_->setEnabled(enabled);

    lblAvail_->move(pixels(120), pixels(120));
    lblVisible_->move(pixels(2400), pixels(120));
    cmdAdd_->setGeometry(pixels(buttonLeft), pixels(addTop), pixels(buttonWidth), pixels(buttonHeight));
    cmdRemove_->setGeometry(pixels(buttonLeft), pixels(removeTop), pixels(buttonWidth), pixels(buttonHeight));
    cmdCancel_->setGeometry(pixels(availLeft), pixels(listTop), pixels(buttonWidth), pixels(buttonHeight));
    // Only the height may change: the width stays what holds both lists.
    setFixedWidth(pixels(visibleLeft + listWidth + 4 * availLeft));
    setMinimumHeight(pixels(listTop + 3 * buttonHeight));
    resize(width(), pixels(windowHeight));
    if (mainWindow_) {
        const QRect main = mainWindow_->frameGeometry();
        move(main.center().x() - width() / 2, main.top() + pixels(mainWindowGap));
    }
}

// Defaulted here and not in the header because the unique_ptr members need the complete
// DoubleClick type to delete it.
frmChooseColumns::~frmChooseColumns() = default;

void frmChooseColumns::Init(int32_t playerType, const grid::GridModel& projectionsGrid)
{
    presenter_.Init(playerType, projectionsGrid);
    for (grid::GridModel* list : {&presenter_.fgAvail(), &presenter_.fgVisible()}) {
        list->SetColWidth(0, listWidth - 270);  // the rest is the scroll bar
        list->Options().BackColorBkg = grid::colorWhite;
    }
    show();
    raise();
    activateWindow();
}

void frmChooseColumns::closeEvent(QCloseEvent* event)
{
    // The user's close box hides the one chooser; the program's own close goes ahead.
    if (event->spontaneous()) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void frmChooseColumns::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // What is left below the list top, less a margin of two list insets. At 96 dpi a height of 443
    // pixels gives 443 - 26 - 10 = 407; a window too low for any list gives 0 instead of a
    // negative height.
    const int listPixels = std::max(0, height() - pixels(listTop) - 2 * pixels(availLeft));
    fgAvail_->setGeometry(pixels(availLeft), pixels(listTop), pixels(listWidth), listPixels);
    fgVisible_->setGeometry(pixels(visibleLeft), pixels(listTop), pixels(listWidth), listPixels);
    cmdCopyFrom_->move(pixels(availLeft), height() - cmdCopyFrom_->height());
    // Placed after the button, whose new geometry it reads.
    leaguesCombo_->move(cmdCopyFrom_->geometry().right() + 4, height() - leaguesCombo_->height());
}

// A twip is 1/1440 inch, so 75 twips are 5 pixels at 96 dpi. The horizontal resolution serves for
// heights too.
int frmChooseColumns::pixels(int twips) const
{
    return grid::TwipsToPixels(twips, logicalDpiX());
}
