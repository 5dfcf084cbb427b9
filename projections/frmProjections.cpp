#include "projections/frmProjections.h"

#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "gridui/BalloonTooltips.h"
#include "gridui/frmChooseColumns.h"
#include "gridui/QtQuickDraftKey.h"
#include "gridui/QtWindowGeometry.h"
#include "gridui/QtToolTipWindows.h"
#include "gridui/ToolTips.h"
#include "platform/gridview/GridPictures.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"
#include "platform/runtime/Error.h"
#include "playermenu/QtPlayerMenuPopup.h"
#include "projections/AddPlayerPresenter.h"
#include "projections/DetailArea.h"
#include "projections/DetailAreaView.h"
#include "projections/frmAddPlayer.h"
#include "projections/PlayerFlags.h"
#include "projections/QtDetailPictures.h"
#include "shell/CommandRegistry.h"
#include "shell/QtEditionPicture.h"
#include "shell/QtWindowFactories.h"
#include "shell/QtWorkspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QItemSelection>
#include <QTableView>

namespace {

constexpr int pictureSize = PlayerFlags::picturePixels;

DetailControlFactory& detailControlFactory()
{
    static DetailControlFactory factory;
    return factory;
}

// The row flag pictures, drawn by the program: keeper, injury, rookie, avoid, up, down, idea and
// the blank one, in the order of PlayerFlags::pictureKeys.
QPixmap flagPicture(int index)
{
    QPixmap picture(pictureSize, pictureSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1.5, 1.5, pictureSize - 3, pictureSize - 3);
    auto letter = [&p, &box](const QColor& fill, const char* text) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(box);
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.drawText(box, Qt::AlignCenter, QLatin1String(text));
    };
    auto arrow = [&p](const QColor& colour, bool up) {
        QPainterPath path;
        const double top = up ? 2 : pictureSize - 2, tip = up ? 1 : -1;
        path.moveTo(pictureSize / 2.0, top);
        path.lineTo(pictureSize - 2, top + tip * 6);
        path.lineTo(pictureSize / 2.0 + 2, top + tip * 6);
        path.lineTo(pictureSize / 2.0 + 2, pictureSize - top);
        path.lineTo(pictureSize / 2.0 - 2, pictureSize - top);
        path.lineTo(pictureSize / 2.0 - 2, top + tip * 6);
        path.lineTo(2, top + tip * 6);
        path.closeSubpath();
        p.fillPath(path, colour);
    };
    switch (index) {
    case 0: letter(QColor(184, 134, 11), "K"); break;
    case 1:
        p.fillRect(QRectF(5, 2, 4, 10), QColor(200, 0, 0));
        p.fillRect(QRectF(2, 5, 10, 4), QColor(200, 0, 0));
        break;
    case 2: letter(QColor(34, 139, 34), "R"); break;
    case 3:
        p.setPen(QPen(QColor(102, 102, 102), 2));
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        p.drawLine(QPointF(4, 4), QPointF(pictureSize - 4, pictureSize - 4));
        break;
    case 4: arrow(QColor(165, 42, 42), true); break;
    case 5: arrow(QColor(100, 149, 237), false); break;
    case 6:
        p.setPen(QPen(QColor(160, 120, 0), 1));
        p.setBrush(QColor(255, 215, 0));
        p.drawEllipse(QRectF(3, 1.5, 8, 8));
        p.fillRect(QRectF(5, 10, 4, 3), QColor(120, 120, 120));
        break;
    default: break;
    }
    return picture;
}

// The sort bar's places: "Sort by:" on the first row, the sort buttons on the second, each button
// and its caption taking a step of their own beside the next, and the gap between controls.
constexpr int sortByLeft = 8, sortRowTop = 18, sortStep = 28, sortGap = 6;

// Keeps a width of the detail control's tab row free: as a corner of the tab row, its fixed size
// is the room it asks for.
class TabRowRoom : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return minimumSize(); }
};

void registerPictures()
{
    for (int i = 0; i < 8; ++i)
        grid::GridPictures::Register(QLatin1String(PlayerFlags::pictureKeys[i]), flagPicture(i));
    RegisterDetailPictures();
}

}  // namespace

frmProjections::frmProjections(QWidget* parent, const QString& lookupFolder)
    : QWidget(parent), presenter_(this, lookupFolder)
{
    setObjectName(QStringLiteral("frmProjections"));
    setWindowTitle(QStringLiteral("Projections"));
    registerPictures();
    build();
    keepLeastWidth();
    // The place of the window is kept when the program ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (loaded_)
            FormPlacement::SaveFormPlacement(*this);
    });
    new QtQuickDraftKey(this);
}

frmProjections::~frmProjections()
{
    if (gProjections == this)
        gProjections = nullptr;
    // The chooser works on this window's presenter.
    delete chooser_;
    // The list views unregister from the presenter's grids as they go, so they go before it.
    delete frameGrid_;
    frameGrid_ = nullptr;
    playerGrids_.fill(nullptr);
}

void frmProjections::build()
{
    frameTop_ = new QFrame(this);
    frameTop_->setAutoFillBackground(true);
    QPalette white = frameTop_->palette();
    white.setColor(QPalette::Window, Qt::white);
    frameTop_->setPalette(white);
    lblPlayerName_ = new QLabel(frameTop_);
    lblPlayerName_->setAlignment(Qt::AlignCenter);
    QFont nameFont(QStringLiteral("Verdana"));
    nameFont.setPointSize(12);
    lblPlayerName_->setFont(nameFont);
    detailView_ = std::make_unique<DetailAreaView>(frameTop_);
    if (detailControlFactory()) {
        topProjCtl1_ = detailControlFactory()(presenter_, frameTop_);
        presenter_.SetDetailPanes(topProjCtl1_.panes);
        // The tabs keep clear of the pictures over the right end of their row.
        if (auto* tabs = qobject_cast<QTabWidget*>(topProjCtl1_.widget)) {
            picturesCorner_ = new TabRowRoom(tabs);
            tabs->setCornerWidget(picturesCorner_, Qt::TopRightCorner);
        }
    }

    frameSort_ = new QFrame(frameTop_);
    frameSort_->setFrameShape(QFrame::StyledPanel);
    lblSortBy_ = new QLabel(QStringLiteral("Sort by:"), frameSort_);
    lblSortBy_->move(sortByLeft, 2);
    for (int i = 0; i < SortBar::buttonCount; ++i) {
        cmdSort_[size_t(i)] = new QPushButton(frameSort_);
        lblSort_[size_t(i)] = new QLabel(frameSort_);
        connect(cmdSort_[size_t(i)], &QPushButton::clicked, this, [this, i] { presenter_.SortButtonClick(i); });
    }
    chkHideDrafted_ = new QCheckBox(QStringLiteral("Hide Drafted"), frameSort_);
    connect(chkHideDrafted_, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_)
            presenter_.chkHideDraftedClick(on);
    });
    chkMLBRostered_ = new QCheckBox(QStringLiteral("MLB Rostered"), frameSort_);
    connect(chkMLBRostered_, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_)
            presenter_.chkMLBRosteredClick(on);
    });
    cmdChooseColumns_ = new QPushButton(QStringLiteral("Choose Columns"), frameSort_);
    connect(cmdChooseColumns_, &QPushButton::clicked, this, [this] { presenter_.ChooseColumns(); });

    btnFrame_ = new QFrame(this);
    btnFrame_->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < ListButtons::buttonSlots; ++i) {
        auto* button = new QPushButton(btnFrame_);
        button->setCheckable(true);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { presenter_.ListButtonClick(i); });
        btnList_.push_back(button);
    }
    TabStrip1_ = new QTabBar(btnFrame_);
    TabStrip1_->hide();
    connect(TabStrip1_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (!syncing_ && index >= 0)
            presenter_.TabStripClick(index);
    });
    btnHideTop_ = new QPushButton(QStringLiteral("Hide Details"), btnFrame_);
    connect(btnHideTop_, &QPushButton::clicked, this, [this] {
        presenter_.btnHideTopClick();
        place();
    });

    frameGrid_ = new QFrame(this);
    tooltipWindows_ = std::make_unique<QtToolTipWindows>();
    for (int16_t t = 0; t < int16_t(playerGrids_.size()); ++t) {
        playerGrids_[size_t(t)] = new grid::GridView(presenter_.PlayerGrid(t), frameGrid_);
        // The balloons know their control by its name.
        playerGrids_[size_t(t)]->setObjectName(QStringLiteral("PlayerGrid%1").arg(t));
        playerGrids_[size_t(t)]->hide();
        gridTooltips_.push_back(std::make_unique<ToolTips>(*tooltipWindows_));
    }
}

QRect frmProjections::pixels(const ProjectionsLayout::Rect& r) const
{
    const int dpi = logicalDpiX();
    return {grid::TwipsToPixels(r.left, dpi), grid::TwipsToPixels(r.top, dpi), grid::TwipsToPixels(r.width, dpi),
            grid::TwipsToPixels(r.height, dpi)};
}

void frmProjections::keepLeastWidth()
{
    const int dpi = logicalDpiX();
    if (auto* tabs = qobject_cast<QTabWidget*>(topProjCtl1_.widget)) {
        // The room kept for the pictures is a few pixels wider than they are, and the tab widget's
        // frame takes its own.
        const int slack = 12;
        const int row = tabs->tabBar()->sizeHint().width() + DetailAreaView::PicturesRoom() + slack;
        presenter_.SetDetailTabRowWidth(grid::PixelsToTwips(row, dpi));
    }
    // Narrower, the window's controls would cover one another: the workspace scrolls instead.
    const int detailArea =
        grid::TwipsToPixels(ProjectionsLayout::MinimumWidth(presenter_.Layout(), Edition::IsBaseball()), dpi);
    setMinimumWidth(std::max(detailArea, sortBarLeastWidth()));
}

int frmProjections::sortBarLeastWidth() const
{
    // The sort captions' row, and the row of "Sort by:" that takes the check boxes when the
    // captions leave them no room, each end before Choose Columns at the bar's right end.
    int captions = grid::TwipsToPixels(presenter_.Layout().cmdSort0.left, logicalDpiX());
    for (const QLabel* caption : lblSort_)
        if (caption->isVisibleTo(frameSort_))
            captions += sortStep + caption->sizeHint().width();
    int boxes = sortByLeft + lblSortBy_->sizeHint().width();
    for (const QCheckBox* box : {chkHideDrafted_, chkMLBRostered_})
        if (box->isVisibleTo(frameSort_))
            boxes += sortGap + box->sizeHint().width();
    return pixels(presenter_.Layout().frameSort).left() + std::max(captions, boxes + sortGap) +
           cmdChooseColumns_->sizeHint().width() + sortGap;
}

void frmProjections::place()
{
    keepLeastWidth();
    const int dpi = logicalDpiX();
    presenter_.Resize(grid::PixelsToTwips(width(), dpi), grid::PixelsToTwips(height(), dpi));
    const ProjectionsLayout::Controls& c = presenter_.Layout();
    frameTop_->setGeometry(pixels(c.frameTop));
    frameTop_->setVisible(presenter_.DetailsVisible());
    if (topProjCtl1_.widget)
        topProjCtl1_.widget->setGeometry(pixels(c.topProjCtl));
    detailView_->Place(c, dpi);
    showPlayerName();
    frameSort_->setGeometry(pixels(c.frameSort));
    btnFrame_->setGeometry(pixels(c.btnFrame));
    for (size_t i = 0; i < btnList_.size() && i < c.listButtons.size(); ++i)
        btnList_[i]->setGeometry(pixels(c.listButtons[i]));
    // A caption wider than the designed button widens it rather than being cut, leftwards when the
    // frame's right edge is near.
    QRect hideTop = pixels(c.btnHideTop);
    hideTop.setWidth(std::max(btnHideTop_->sizeHint().width(), hideTop.width()));
    hideTop.moveRight(std::min(hideTop.right(), btnFrame_->width() - 2));
    btnHideTop_->setGeometry(hideTop);
    frameGrid_->setGeometry(pixels(c.frameGrid));
    for (grid::GridView* view : playerGrids_)
        view->setGeometry(pixels(c.playerGrid));

    // The sort bar's own row: each button with its caption to its right.
    int x = grid::TwipsToPixels(c.cmdSort0.left, dpi);
    for (int i = 0; i < SortBar::buttonCount; ++i) {
        cmdSort_[size_t(i)]->setGeometry(x, sortRowTop, 16, 16);
        lblSort_[size_t(i)]->adjustSize();
        lblSort_[size_t(i)]->move(x + 20, sortRowTop);
        if (lblSort_[size_t(i)]->isVisibleTo(frameSort_))
            x += sortStep + lblSort_[size_t(i)]->width();
    }
    // Choose Columns is widened to its caption, its right edge staying at the sort bar's end, or
    // at the window's edge when the window is narrower than designed; the check boxes before it
    // keep clear of it and of each other.
    const QRect designedChooseColumns = pixels({c.cmdChooseColumns.left, 180, c.cmdChooseColumns.width, 330});
    QRect chooseColumns = designedChooseColumns.adjusted(
        -std::max(cmdChooseColumns_->sizeHint().width() - designedChooseColumns.width(), 0), 0, 0, 0);
    chooseColumns.moveRight(std::min(chooseColumns.right(), width() - frameSort_->x() - sortGap));
    cmdChooseColumns_->setGeometry(chooseColumns);
    // A check box as wide as its caption, at its place or further left, clear of what follows it.
    const auto clearOf = [](QRect box, const QWidget* control, int limit) {
        box.setWidth(control->sizeHint().width());
        box.moveLeft(std::min(box.left(), limit - sortGap - box.width()));
        return box;
    };
    QRect mlbRostered = clearOf(pixels({c.chkMLBRostered.left, 240, c.chkMLBRostered.width, 255}), chkMLBRostered_,
                                chooseColumns.left());
    const int hideDraftedLimit = chkMLBRostered_->isVisibleTo(frameSort_) ? mlbRostered.left() : chooseColumns.left();
    QRect hideDrafted =
        clearOf(pixels({c.chkHideDrafted.left, 240, c.chkHideDrafted.width, 255}), chkHideDrafted_, hideDraftedLimit);
    // Where the row leaves the check boxes no room right of the last caption (the baseball captions
    // in a window narrowed by the side panes), they go up to the row of "Sort by:".
    if (hideDrafted.left() < x) {
        hideDrafted.moveTop(1);
        mlbRostered.moveTop(1);
    }
    chkHideDrafted_->setGeometry(hideDrafted);
    chkMLBRostered_->setGeometry(mlbRostered);
}

void frmProjections::ControlsChanged()
{
    syncing_ = true;
    setWindowTitle(presenter_.Caption());
    const auto& tabs = presenter_.TabStrip1();
    while (TabStrip1_->count() > int(tabs.size()))
        TabStrip1_->removeTab(TabStrip1_->count() - 1);
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (int(i) >= TabStrip1_->count())
            TabStrip1_->addTab(tabs[i].caption);
        TabStrip1_->setTabText(int(i), tabs[i].caption);
        TabStrip1_->setTabData(int(i), tabs[i].key);
    }
    const auto& buttons = presenter_.ListButtonStates();
    for (size_t i = 0; i < btnList_.size(); ++i) {
        const bool used = i < buttons.size();
        btnList_[i]->setVisible(used && buttons[i].visible);
        if (used) {
            btnList_[i]->setText(buttons[i].button.caption);
            btnList_[i]->setChecked(buttons[i].pressed);
        }
    }
    const SortBar::Labels& labels = presenter_.SortLabels();
    for (int i = 0; i < SortBar::buttonCount; ++i) {
        lblSort_[size_t(i)]->setText(labels[size_t(i)].caption);
        lblSort_[size_t(i)]->setVisible(labels[size_t(i)].visible);
        cmdSort_[size_t(i)]->setVisible(labels[size_t(i)].visible);
    }
    chkHideDrafted_->setChecked(presenter_.chkHideDraftedValue());
    chkMLBRostered_->setVisible(presenter_.chkMLBRosteredVisible());
    chkMLBRostered_->setChecked(presenter_.mlbRosteredOnly());
    btnHideTop_->setText(presenter_.DetailsVisible() ? QStringLiteral("Hide Details") : QStringLiteral("Show Details"));
    for (int16_t t = 0; t < int16_t(playerGrids_.size()); ++t)
        playerGrids_[size_t(t)]->setVisible(presenter_.GridVisible(t));
    syncing_ = false;
    place();
}

void frmProjections::DetailsChanged()
{
    detailView_->Show(presenter_.detailArea(), presenter_.GamesCaption());
    showPlayerName();
}

void frmProjections::showPlayerName()
{
    // The name is centred in the line left of the notes icon and the badge, never under them; a
    // name longer than the line ends in "..." and shows whole in its tooltip.
    QRect line = pixels(presenter_.Layout().lblPlayerName);
    line.setRight(std::min(line.right(), detailView_->PicturesLeft() - 4));
    lblPlayerName_->setGeometry(line);
    const QString name = presenter_.detailArea().display().playerName;
    const QString shown = lblPlayerName_->fontMetrics().elidedText(name, Qt::ElideRight, line.width());
    lblPlayerName_->setText(shown);
    lblPlayerName_->setToolTip(shown == name ? QString() : name);
    if (picturesCorner_ && topProjCtl1_.widget) {
        const int pictures = topProjCtl1_.widget->geometry().right() + 1 - detailView_->PicturesLeft();
        picturesCorner_->setFixedSize(pictures > 0 ? pictures + 4 : 0, 1);
    }
}

void frmProjections::SetGridTooltip(int16_t list, const QString& text)
{
    GuiHelper::SetBalloonTooltip(*gridTooltips_[size_t(list)], playerGrids_[size_t(list)], text);
}

bool frmProjections::DisplayInExcel()
{
    ensureLoaded();
    presenter_.DisplayInExcel();
    return true;
}

const QWidget* frmProjections::frame() const
{
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

QRect frmProjections::NormalGeometry() const
{
    const QWidget* w = frame();
    return w->isMaximized() || w->isMinimized() ? w->normalGeometry() : w->geometry();
}

int frmProjections::WindowState() const
{
    const QWidget* w = frame();
    if (w->isMinimized())
        return 1;
    return w->isMaximized() ? 2 : 0;
}

void frmProjections::SetNormalGeometry(const QRect& geometry)
{
    QtWorkspace::SetNormalGeometry(this, geometry);
}

double frmProjections::LogicalDpi() const
{
    return logicalDpiX() > 0 ? logicalDpiX() : 96;
}

bool frmProjections::IsOnScreen(const QRect& geometry) const
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(geometry))
            return true;
    return false;
}

void frmProjections::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    presenter_.Form_Load();
}

void frmProjections::Show()
{
    // The window opens maximised; later it shows as the user left it.
    const bool first = !shownOnce_;
    shownOnce_ = true;
    ensureLoaded();
    if (first)
        QtWorkspace::Maximize(this);
    else
        QtWorkspace::Show(this);
    GuiHelper::KeepFormInMainWindow(QtWorkspace::Frame(this));
}

void frmProjections::Hide()
{
    QtWorkspace::Hide(this);
}

bool frmProjections::IsVisible() const
{
    return QtWorkspace::IsVisible(this);
}

bool frmProjections::IsMaximized() const
{
    return QtWorkspace::IsMaximized(this);
}

void frmProjections::Maximize()
{
    ensureLoaded();
    QtWorkspace::Maximize(this);
}

void frmProjections::BringToFront()
{
    QtWorkspace::BringToFront(this);
}

void frmProjections::Save()
{
    ensureLoaded();
    try {
        presenter_.Save();
    } catch (const rt::Error& e) {
        // The edits stay marked unsaved, so Save stays offered.
        Calculations::WriteErrorLog(QStringLiteral("frmProjections.Save"), e);
        Messages().ShowMessage(QStringLiteral("Your projections could not be saved: ") + e.description(), 0, QString(),
                               16);
    }
}

bool frmProjections::PrintIt(bool showDialog)
{
    ensureLoaded();
    presenter_.PrintIt(showDialog);
    return true;
}

void frmProjections::LocatePlayer(const QString& playerId)
{
    ensureLoaded();
    presenter_.LocatePlayer(playerId);
}

void frmProjections::Recalc()
{
    ensureLoaded();
    presenter_.Recalc();
}

void frmProjections::FormInitialize(bool recalc)
{
    ensureLoaded();
    presenter_.FormInitialize(recalc);
}

void frmProjections::redraw()
{
    ensureLoaded();
    presenter_.redraw();
}

void frmProjections::SortAndResizeGrids()
{
    ensureLoaded();
    presenter_.SortAndResizeGrids();
}

void frmProjections::SortLists()
{
    ensureLoaded();
    presenter_.SortLists();
}

void frmProjections::ResetSortColPositions()
{
    ensureLoaded();
    presenter_.ResetSortColPositions();
}

void frmProjections::NewCalcType()
{
    ensureLoaded();
    presenter_.NewCalcType();
}

void frmProjections::CheckSaveChanges(bool& cancel)
{
    ensureLoaded();
    presenter_.CheckSaveChanges(cancel);
}

void frmProjections::Refresh()
{
    ensureLoaded();
    for (int16_t t = 0; t < int16_t(playerGrids_.size()); ++t)
        presenter_.PlayerGrid(t).Refresh();
}

void frmProjections::SetBusyPointer(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmProjections::FocusGrid(int16_t list)
{
    if (playerGrids_[size_t(list)]->isVisible())
        playerGrids_[size_t(list)]->body()->setFocus();
}

void frmProjections::FocusSortFrame()
{
    frameSort_->setFocus();
}

void frmProjections::ShowRowSelected(int16_t list, int row)
{
    QTableView* body = playerGrids_[size_t(list)]->body();
    const QAbstractItemModel* model = body->model();
    if (!model || row < 0 || row >= model->rowCount() || model->columnCount() == 0)
        return;
    const QItemSelection whole(model->index(row, 0), model->index(row, model->columnCount() - 1));
    body->selectionModel()->select(whole, QItemSelectionModel::ClearAndSelect);
}

PlayerMenuPopup* frmProjections::MenuPopup()
{
    if (!menuPopup_)
        menuPopup_ = std::make_unique<QtPlayerMenuPopup>(this);
    return menuPopup_.get();
}

void frmProjections::ShowColumnChooser(int16_t playerType, grid::GridModel& grid)
{
    if (!chooser_) {
        chooser_ = new frmChooseColumns(presenter_, window());
        chooser_->setWindowIcon(QIcon(EditionPicture(QSize(32, 32), Edition::IsBaseball(), false)));
    }
    chooser_->show();
    chooser_->Init(playerType, grid);
}

void frmProjections::HideColumnChooser()
{
    if (chooser_)
        chooser_->hide();
}

bool frmProjections::IsShown() const
{
    return isVisible();
}

void frmProjections::PrintGrid(grid::GridModel& grid, const QString& documentName)
{
    grid::GridPrinter::PrintOrPreview(grid, printer_, documentName, 0, 100, 360, this);
}

void frmProjections::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void frmProjections::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ensureLoaded();
    presenter_.Activate();
    ControlsChanged();
}

void frmProjections::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    presenter_.QueryUnload(0, cancel);
    event->ignore();
    Hide();
}

void frmProjections::SetDetailControlFactory(DetailControlFactory factory)
{
    detailControlFactory() = std::move(factory);
}

void frmProjections::Register()
{
    // Created hidden; the shell keeps it in gProjections.
    QtWindowFactories::SetProjections([] {
        auto* window = new frmProjections;
        return CreatedWindow<ProjectionsWindow>{window, window};
    });
    // Projections: shown and brought to the front.
    CommandRegistry::Register(149, [](CommandControl&) {
        if (!gProjections)
            return;
        gProjections->Show();
        gProjections->BringToFront();
    });
    // The main window's revert: the selected player of the list on show.
    CommandRegistry::Register(5003, [](CommandControl&) {
        if (auto* window = dynamic_cast<frmProjections*>(gProjections))
            window->presenter().RevertSelected();
    });
    CommandRegistry::Register(187, [](CommandControl&) {
        if (auto* window = dynamic_cast<frmProjections*>(gProjections))
            window->presenter().RecalcAll();
    });
    // Add Player: a fresh dialog each time, modal over the main window.
    CommandRegistry::Register(237, [](CommandControl&) {
        auto* window = dynamic_cast<frmProjections*>(gProjections);
        if (!window)
            return;
        window->ensureLoaded();
        frmAddPlayer dialog(window->presenter(), window->window());
        dialog.exec();
    });
}
