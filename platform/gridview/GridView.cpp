#include "platform/gridview/GridView.h"

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "platform/gridview/GridDelegate.h"
#include "platform/gridview/GridQtModel.h"
#include "platform/gridview/ViewColors.h"

#include <QDrag>
#include <QFontMetrics>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace grid {

namespace {

// A row or column size the views have not been given yet.
constexpr int notShown = std::numeric_limits<int>::min();

const QString dragFormat = QStringLiteral("application/x-quorvantel-grid-drag");
constexpr int resizeMargin = 3;

int buttonsOf(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

std::optional<QPoint>& keyboardMenuAnchor()
{
    static std::optional<QPoint> anchor;
    return anchor;
}

// The keyboard menu's place for the span of one right click raised from the keys.
class KeyboardMenuScope {
public:
    explicit KeyboardMenuScope(QPoint at) { keyboardMenuAnchor() = at; }
    ~KeyboardMenuScope() { keyboardMenuAnchor().reset(); }
    KeyboardMenuScope(const KeyboardMenuScope&) = delete;
    KeyboardMenuScope& operator=(const KeyboardMenuScope&) = delete;
};

std::function<void()>& pendingDrop()
{
    static std::function<void()> drop;
    return drop;
}

bool& gridDragRunning()
{
    static bool running = false;
    return running;
}

void runPendingDrop()
{
    if (std::function<void()> drop = std::exchange(pendingDrop(), {}))
        drop();
}

int effectOf(Qt::DropAction action)
{
    return action == Qt::CopyAction ? 1 : action == Qt::MoveAction ? 2 : 0;
}

Qt::DropActions actionsOf(int effects)
{
    Qt::DropActions actions;
    if (effects & 1)
        actions |= Qt::CopyAction;
    if (effects & 2)
        actions |= Qt::MoveAction;
    return actions;
}

}  // namespace

GridView::GridView(GridModel& grid, QWidget* parent)
    : QWidget(parent), grid_(&grid), model_(new GridQtModel(grid, this))
{
    body_ = makeView(this);
    model_->SetView(this);

    // A model reset makes the views forget their rows' and columns' sizes and may take the spans.
    connect(model_, &QAbstractItemModel::modelReset, this, &GridView::forgetShownLayout);
    // Rows added or taken at the end keep the others' sizes; the views move their spans as they
    // see fit, so the grid's are set again.
    for (auto rowsMoved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model_, rowsMoved, this, [this] {
            if (!spans_.empty())
                spansShown_ = false;
        });
    connect(model_, &GridQtModel::layoutReset, this, &GridView::applyLayout);
    connect(model_, &GridQtModel::columnsResized, this, &GridView::applyColumns);
    connect(model_, &GridQtModel::rowResized, this, &GridView::applyRowLayout);
    connect(model_, &GridQtModel::selectionReset, this, &GridView::resetSelection);
    connect(model_, &GridQtModel::scrollChanged, this, &GridView::scrollToModel);
    connect(model_, &GridQtModel::showCellRequested, this,
            [this](int r, int c) { showCell(r, c); });
    connect(model_, &GridQtModel::editorOpened, this, &GridView::openEditor);
    connect(model_, &GridQtModel::editorClosed, this, [this] {
        for (GridDelegate* delegate : delegates_)
            delegate->gridEditorClosed();
    });
    connect(model_, &GridQtModel::dragRequested, this, &GridView::startDrag);
    connect(model_, &GridQtModel::gridDestroyed, this, &GridView::gridDestroyed);
    body_->installEventFilter(this);
    connect(body_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (left_)
            left_->verticalScrollBar()->setValue(v);
        viewScrolled();
    });
    connect(body_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (top_)
            top_->horizontalScrollBar()->setValue(v);
        viewScrolled();
    });
    grid.SetTextMeasurer([this](const QString& text, bool bold) { return textWidth(text, bold); });
    applyLayout();
}

GridView::~GridView()
{
    if (grid_)
        grid_->SetTextMeasurer({});
}

Twips GridView::textWidth(const QString& text, bool bold)
{
    const GridOptions& o = grid_->Options();
    if (o.FontName != measuredFont_ || o.FontSize != measuredSize_) {
        measuredFont_ = o.FontName;
        measuredSize_ = o.FontSize;
        for (QHash<QString, int>& widths : measured_)
            widths.clear();
    }
    // A list refilled after every pick measures the same names again and again.
    QHash<QString, int>& widths = measured_[bold ? 1 : 0];
    auto found = widths.constFind(text);
    if (found == widths.cend()) {
        if (widths.size() > 20000)
            widths.clear();
        QFont font(o.FontName);
        font.setPointSizeF(o.FontSize);
        font.setBold(bold);
        found = widths.insert(text, QFontMetrics(font, this).horizontalAdvance(text) + 8);
    }
    return PixelsToTwips(*found, logicalDpiX());
}

std::vector<QTableView*> GridView::views() const
{
    if (!top_)
        return {body_};
    return {body_, top_, left_, corner_};
}

void GridView::showEvent(QShowEvent* event)
{
    makeOverlays();
    QWidget::showEvent(event);
    model_->Shown();
}

// The frozen rows and columns are drawn by three views over the body's corners. A window holds
// many grids, most of them on pages or in windows not shown yet: the three are made when their
// grid is first shown, and given the whole layout then.
void GridView::makeOverlays()
{
    if (top_ || !grid_)
        return;
    top_ = makeView(body_);
    left_ = makeView(body_);
    corner_ = makeView(body_);
    for (QTableView* overlay : {top_, left_, corner_}) {
        overlay->setFocusPolicy(Qt::NoFocus);
        overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        overlay->setFrameShape(QFrame::NoFrame);
        overlay->setSelectionModel(body_->selectionModel());
        // The frozen cells follow the body's scroll bars only, never the current cell.
        overlay->setAutoScroll(false);
    }
    // The frozen heading rows never scroll down, also when the shared current row is hidden.
    for (QTableView* heading : {top_, corner_})
        connect(heading->verticalScrollBar(), &QScrollBar::valueChanged, heading, [heading] { heading->verticalScrollBar()->setValue(0); });
    forgetShownLayout();
    applyLayout();
}

void GridView::gridDestroyed()
{
    grid_ = nullptr;
    for (GridDelegate* delegate : delegates_)
        delegate->gridDestroyed();
}

QTableView* GridView::makeView(QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setModel(model_);
    delegates_.push_back(new GridDelegate(*grid_, view));
    view->setItemDelegate(delegates_.back());
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setWordWrap(false);
    view->viewport()->installEventFilter(this);
    view->viewport()->setMouseTracking(true);
    return view;
}

void GridView::applyColumn(int col, int dpi)
{
    const Twips w = grid_->ColWidth(col);
    const int width = grid_->ColHidden(col) ? hiddenSection : TwipsToPixels(w == 0 ? 0 : std::max(w, grid_->ColWidthMin()), dpi);
    int& shown = colsShown_[size_t(col)];
    if (shown == width)
        return;
    shown = width;
    for (QTableView* view : views()) {
        if (view->isColumnHidden(col) != (width == hiddenSection))
            view->setColumnHidden(col, width == hiddenSection);
        if (width != hiddenSection && view->columnWidth(col) != width)
            view->setColumnWidth(col, width);
    }
}

void GridView::applyRow(int row, int dpi)
{
    const int height = TwipsToPixels(grid_->RowHeight(row), dpi);
    const int state = grid_->RowHidden(row) ? hiddenSection : height;
    int& shown = rowsShown_[size_t(row)];
    if (shown == state)
        return;
    shown = state;
    for (QTableView* view : views()) {
        if (view->isRowHidden(row) != (state == hiddenSection))
            view->setRowHidden(row, state == hiddenSection);
        if (view->rowHeight(row) != height)
            view->setRowHeight(row, height);
    }
}

void GridView::fitShownSizes()
{
    colsShown_.resize(size_t(grid_->Cols()), notShown);
    rowsShown_.resize(size_t(grid_->Rows()), notShown);
}

void GridView::forgetShownLayout()
{
    colsShown_.clear();
    rowsShown_.clear();
    spansShown_ = false;
}

void GridView::applyColumns(int col1, int col2)
{
    if (!grid_)
        return;
    fitShownSizes();
    const int dpi = logicalDpiX();
    for (int c = col1; c <= col2 && c < grid_->Cols(); ++c)
        applyColumn(c, dpi);
    placeOverlays();
}

void GridView::applyRowLayout(int row)
{
    if (!grid_ || row >= grid_->Rows())
        return;
    fitShownSizes();
    applyRow(row, logicalDpiX());
    if (row < grid_->FixedRows())
        placeOverlays();
}

void GridView::resetSelection()
{
    // As a reset of the cells: the views' own marks and current cell go.
    body_->selectionModel()->reset();
    for (QTableView* view : views())
        view->viewport()->update();
}

void GridView::applyLayout()
{
    const GridOptions& o = grid_->Options();
    const int dpi = logicalDpiX();
    const int rows = grid_->Rows(), cols = grid_->Cols();
    std::vector<CellRange> merges = grid_->MergedRanges();
    // The views keep their spans through a reset that keeps the shape; set anew only when changed.
    const bool spansChanged = !spansShown_ || merges != spans_;
    const int defaultHeight = TwipsToPixels(defaultRowHeight, dpi);
    for (QTableView* view : views()) {
        view->verticalHeader()->setMinimumSectionSize(0);
        view->horizontalHeader()->setMinimumSectionSize(0);
        // A default height set gives every shown row that height: the rows are set again after it.
        if (view->verticalHeader()->defaultSectionSize() != defaultHeight) {
            view->verticalHeader()->setDefaultSectionSize(defaultHeight);
            rowsShown_.clear();
        }
    }
    // Each row and column is set where it differs from what the views were last given.
    fitShownSizes();
    for (int c = 0; c < cols; ++c)
        applyColumn(c, dpi);
    for (int r = 0; r < rows; ++r)
        applyRow(r, dpi);
    for (QTableView* view : views()) {
        if (spansChanged) {
            view->clearSpans();
            for (const CellRange& m : merges)
                view->setSpan(m.r1, m.c1, m.r2 - m.r1 + 1, m.c2 - m.c1 + 1);
        }
        view->setShowGrid(o.GridLines != 0);
        view->setWordWrap(o.WordWrap);
        view->viewport()->setAcceptDrops(o.OLEDropMode == 1);
        // A palette set again goes down to every child widget: only when it changes.
        const QColor background = ToQColor(o.BackColorBkg);
        if (view->palette().color(QPalette::Base) != background) {
            QPalette palette = view->palette();
            palette.setColor(QPalette::Base, background);
            view->setPalette(palette);
        }
        view->setSelectionMode(o.SelectionMode == 3 ? QAbstractItemView::MultiSelection
                                                    : QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(o.SelectionMode == 3 || o.SelectionMode == 1 ? QAbstractItemView::SelectRows
                                                                               : QAbstractItemView::SelectItems);
    }
    // Each of these lays out or repaints the whole table, scroll bars and frame, also when set to
    // what it is: only when it changes.
    const Qt::ScrollBarPolicy vertical = o.ScrollBars & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    const Qt::ScrollBarPolicy horizontal = o.ScrollBars & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    const QFrame::Shape frame = o.BorderStyle ? QFrame::StyledPanel : QFrame::NoFrame;
    if (body_->verticalScrollBarPolicy() != vertical)
        body_->setVerticalScrollBarPolicy(vertical);
    if (body_->horizontalScrollBarPolicy() != horizontal)
        body_->setHorizontalScrollBarPolicy(horizontal);
    if (body_->frameShape() != frame)
        body_->setFrameShape(frame);
    if (toolTip() != o.ToolTipText)
        setToolTip(o.ToolTipText);
    setEnabled(o.Enabled);
    spans_ = std::move(merges);
    spansShown_ = true;
    placeOverlays();
}

void GridView::placeOverlays()
{
    if (!grid_ || !top_)
        return;
    const QSize frozen = frozenSize();
    const int fixedHeight = frozen.height(), fixedWidth = frozen.width();
    const QRect area = body_->viewport()->geometry();
    top_->setGeometry(area.x(), area.y(), area.width(), std::min(fixedHeight, area.height()));
    left_->setGeometry(area.x(), area.y(), std::min(fixedWidth, area.width()), area.height());
    corner_->setGeometry(area.x(), area.y(), std::min(fixedWidth, area.width()), std::min(fixedHeight, area.height()));
    top_->setVisible(fixedHeight > 0);
    left_->setVisible(fixedWidth > 0);
    corner_->setVisible(fixedHeight > 0 && fixedWidth > 0);
    // The overlays lie over the body's cells, in this order. A raise repaints the widget it moves,
    // and the scroll area lifts its scroll bars over them again: raised only when out of order.
    const QObjectList& stack = body_->children();
    const qsizetype cells = stack.indexOf(body_->viewport());
    const qsizetype top = stack.indexOf(top_), left = stack.indexOf(left_), corner = stack.indexOf(corner_);
    if (!(cells < top && top < left && left < corner))
        for (QTableView* overlay : {top_, left_, corner_})
            overlay->raise();
    top_->horizontalScrollBar()->setValue(body_->horizontalScrollBar()->value());
    left_->verticalScrollBar()->setValue(body_->verticalScrollBar()->value());
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    body_->setGeometry(rect());
    placeOverlays();
}

void GridView::viewScrolled()
{
    if (syncing_ || !grid_)
        return;
    // The first scrolling row and column are those just past the frozen area.
    const QSize frozen = frozenSize();
    const int row = body_->rowAt(frozen.height() + 1);
    const int col = body_->columnAt(frozen.width() + 1);
    syncing_ = true;
    if (row >= 0)
        grid_->SetTopRow(row);
    if (col >= 0)
        grid_->SetLeftCol(col);
    syncing_ = false;
}

void GridView::scrollToModel()
{
    if (syncing_ || !grid_)
        return;
    syncing_ = true;
    const QSize frozen = frozenSize();
    QScrollBar* v = body_->verticalScrollBar();
    QScrollBar* h = body_->horizontalScrollBar();
    const int top = v->value() + body_->rowViewportPosition(grid_->TopRow()) - frozen.height();
    const int left = h->value() + body_->columnViewportPosition(grid_->LeftCol()) - frozen.width();
    // The views lay out rows and columns just added later: until then their scroll bars end short
    // of what the headers already hold, and a scroll there would stop short.
    const bool barsShort = v->maximum() + body_->viewport()->height() < body_->verticalHeader()->length() ||
                           h->maximum() + body_->viewport()->width() < body_->horizontalHeader()->length();
    if (barsShort && (top > v->maximum() || left > h->maximum()))
        for (QTableView* view : views())
            view->doItemsLayout();
    v->setValue(top);
    h->setValue(left);
    syncing_ = false;
}

QSize GridView::frozenSize() const
{
    // From the frozen rows and columns themselves, not from the overlays that show them: a grid
    // scrolled while its window stands behind another tab, or before its page is laid out again,
    // scrolls its rows clear of them all the same.
    int height = 0, width = 0;
    for (int r = 0; r < grid_->FixedRows(); ++r)
        height += body_->isRowHidden(r) ? 0 : body_->rowHeight(r);
    for (int c = 0; c < grid_->FixedCols(); ++c)
        width += body_->isColumnHidden(c) ? 0 : body_->columnWidth(c);
    return {width, height};
}

void GridView::showCell(int row, int col)
{
    const QModelIndex index = model_->index(row, col);
    body_->scrollTo(index);
    // The body counts the room under the frozen rows and columns as in view.
    const QSize frozen = frozenSize();
    const QRect cell = body_->visualRect(index);
    QScrollBar* v = body_->verticalScrollBar();
    QScrollBar* h = body_->horizontalScrollBar();
    if (row >= grid_->FixedRows() && cell.top() < frozen.height())
        v->setValue(v->value() - (frozen.height() - cell.top()));
    if (col >= grid_->FixedCols() && cell.left() < frozen.width())
        h->setValue(h->value() - (frozen.width() - cell.left()));
}

void GridView::openEditor(int row, int col)
{
    for (const GridDelegate* delegate : delegates_)
        if (delegate->opening())
            return;
    makeOverlays();
    QTableView* view = row < grid_->FixedRows() ? (col < grid_->FixedCols() ? corner_ : top_)
                                               : (col < grid_->FixedCols() ? left_ : body_);
    view->edit(model_->index(row, col));
}

QPoint GridView::cellAt(const QPoint& pos) const
{
    for (QTableView* view : {corner_, top_, left_, body_}) {
        if (!view || !view->isVisible())
            continue;
        const QPoint local = view->viewport()->mapFrom(this, pos);
        if (!view->viewport()->rect().contains(local))
            continue;
        const QModelIndex index = view->indexAt(local);
        return index.isValid() ? QPoint(index.column(), index.row()) : QPoint(-1, -1);
    }
    return {-1, -1};
}

QPointF GridView::twipsOf(QObject* viewport, const QPoint& pos) const
{
    const QPoint p = static_cast<QWidget*>(viewport)->mapTo(this, pos);
    return {double(PixelsToTwips(p.x(), logicalDpiX())), double(PixelsToTwips(p.y(), logicalDpiY()))};
}

int GridView::resizeEdge(QObject* viewport, const QPoint& pos) const
{
    if (!(grid_->Options().AllowUserResizing & 1))
        return -1;
    const QPoint cell = cellAt(static_cast<QWidget*>(viewport)->mapTo(this, pos));
    if (cell.y() < 0 || cell.y() >= grid_->FixedRows())
        return -1;
    auto* view = qobject_cast<QTableView*>(viewport->parent());
    for (int c = std::max(0, cell.x() - 1); c <= cell.x() && c < grid_->Cols(); ++c) {
        const int right = view->columnViewportPosition(c) + view->columnWidth(c);
        if (!view->isColumnHidden(c) && std::abs(pos.x() - right) <= resizeMargin)
            return c;
    }
    return -1;
}

std::optional<QPoint> GridView::KeyboardMenuAnchor()
{
    return keyboardMenuAnchor();
}

bool GridView::eventFilter(QObject* object, QEvent* event)
{
    if (!grid_)
        return QWidget::eventFilter(object, event);
    if (object == body_)
        return event->type() == QEvent::KeyPress && keyEvent(static_cast<QKeyEvent*>(event));
    // The body lays out its viewport on its own (a window shown again, a scroll bar that comes or
    // goes): the frozen rows and columns follow it, or they keep the size of a window laid out
    // small and the heading rows are gone.
    if (event->type() == QEvent::Resize && object == body_->viewport()) {
        placeOverlays();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return mouseEvent(object, event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return dropEvent(object, event);
    case QEvent::DragLeave: {
        // Also when the drag is cancelled over the grid: the handlers hide what follows the pointer.
        int effect = 0;
        if (grid_->Options().OLEDropMode == 1)
            grid_->Raise(&GridListener::OLEDragOver, effect, 0, 0, 0.0, 0.0, dragLeave);
        return true;
    }
    default:
        return QWidget::eventFilter(object, event);
    }
}

bool GridView::mouseEvent(QObject* viewport, QEvent* event)
{
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint pos = e->position().toPoint();
    const QPoint cell = cellAt(static_cast<QWidget*>(viewport)->mapTo(this, pos));
    const int r = cell.y(), c = cell.x();
    const QPointF at = twipsOf(viewport, pos);
    const int shift = shiftOf(e->modifiers());
    grid_->SetMouseCell(r, c);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const int button = buttonsOf(e->button());
        if (e->button() == Qt::LeftButton && (resizingCol_ = resizeEdge(viewport, pos)) >= 0)
            return true;
        bool cancel = false;
        grid_->Raise(&GridListener::BeforeMouseDown, button, shift, at.x(), at.y(), cancel);
        if (cancel)
            return true;
        const QPoint editedBefore(grid_->EditCol(), grid_->EditRow());
        grid_->Raise(&GridListener::MouseDown, button, shift, at.x(), at.y());
        // A handler that opened an editor on the press keeps it: selecting the cell again would
        // reset the model and take the editor away.
        if (grid_->IsEditing() && QPoint(grid_->EditCol(), grid_->EditRow()) != editedBefore)
            return true;
        pressedRow_ = r;
        pressedCol_ = c;
        if (r < 0 || c < 0)
            return true;
        if (e->button() == Qt::LeftButton && r < grid_->FixedRows() && grid_->Options().ExplorerBar != 0) {
            grid_->UserHeaderClick(c);
            return true;
        }
        if (e->button() == Qt::LeftButton && r >= grid_->FixedRows() && c >= grid_->FixedCols() &&
            grid_->ColDataType(c) == DataType::Boolean && grid_->Options().Editable == 2) {
            grid_->ToggleCheck(r, c);
            return true;
        }
        if (grid_->Options().SelectionMode == 3 && r >= grid_->FixedRows()) {
            if (!(e->modifiers() & Qt::ControlModifier))
                grid_->SetIsSelected(-1, false);
            grid_->SetIsSelected(r, !(e->modifiers() & Qt::ControlModifier) || !grid_->IsSelected(r));
        }
        grid_->Select(r, c);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (resizingCol_ >= 0) {
            const int col = resizingCol_;
            resizingCol_ = -1;
            // The views hold the dragged width, not the one they were last given.
            if (col < int(colsShown_.size()))
                colsShown_[size_t(col)] = notShown;
            grid_->SetColWidth(col, PixelsToTwips(body_->columnWidth(col), logicalDpiX()));
            grid_->Raise(&GridListener::AfterUserResize, -1, col);
            return true;
        }
        grid_->Raise(&GridListener::MouseUp, buttonsOf(e->button()), shift, at.x(), at.y());
        // A click is the left button's: a right release opens a menu, and a click handler that
        // took the focus back would undo its choice (an editor opened, another window in front).
        if (e->button() == Qt::LeftButton && r == pressedRow_ && c == pressedCol_ && r >= 0)
            grid_->Raise(&GridListener::Click);
        return false;
    }
    case QEvent::MouseButtonDblClick:
        grid_->Raise(&GridListener::DblClick);
        return false;
    default: {
        if (resizingCol_ >= 0) {
            auto* view = qobject_cast<QTableView*>(viewport->parent());
            const int width = std::max(0, pos.x() - view->columnViewportPosition(resizingCol_));
            for (QTableView* each : views())
                each->setColumnWidth(resizingCol_, width);
            placeOverlays();
            return true;
        }
        static_cast<QWidget*>(viewport)->setCursor(resizeEdge(viewport, pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
        grid_->Raise(&GridListener::MouseMove, buttonsOf(e->buttons()), shift, at.x(), at.y());
        return false;
    }
    }
}

bool GridView::dropEvent(QObject* viewport, QEvent* event)
{
    auto* e = static_cast<QDropEvent*>(event);
    if (!e->mimeData()->hasFormat(dragFormat) || grid_->Options().OLEDropMode != 1) {
        e->ignore();
        return true;
    }
    const QPoint pos = e->position().toPoint();
    const QPoint cell = cellAt(static_cast<QWidget*>(viewport)->mapTo(this, pos));
    grid_->SetMouseCell(cell.y(), cell.x());
    const QPointF at = twipsOf(viewport, pos);
    const int button = buttonsOf(e->buttons()), shift = shiftOf(e->modifiers());
    int effect = effectOf(e->proposedAction());
    if (event->type() == QEvent::Drop) {
        // The drop is handled once the drag is over: a handler's modal window (the cost popup, a
        // refusal) opened inside the drag would hang with the pointer still held by it.
        pendingDrop() = [view = QPointer<GridView>(this), cell, effect, button, shift, at] {
            if (!view || !view->grid_)
                return;
            int dropped = effect;
            view->grid_->SetMouseCell(cell.y(), cell.x());
            view->grid_->Raise(&GridListener::OLEDragDrop, dropped, button, shift, at.x(), at.y());
        };
        // A grid's drag runs it before that grid's end of the drag; one from elsewhere once it is over.
        if (!gridDragRunning())
            QTimer::singleShot(0, this, [] { runPendingDrop(); });
    } else {
        grid_->Raise(&GridListener::OLEDragOver, effect, button, shift, at.x(), at.y(),
                    event->type() == QEvent::DragEnter ? dragEnter : dragOver);
    }
    if (effect != 0) {
        e->setDropAction(effect == 1 ? Qt::CopyAction : Qt::MoveAction);
        e->accept();
    } else if (event->type() == QEvent::DragEnter) {
        // Entering over a cell that refuses (a heading on the way in) still takes the drag: a
        // refused entry would refuse every later cell of the grid, and its leaving too.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
    } else {
        e->ignore();
    }
    return true;
}

bool GridView::keyEvent(QKeyEvent* event)
{
    if (grid_->IsEditing() || grid_->Rows() <= grid_->FixedRows() || grid_->Cols() <= grid_->FixedCols())
        return false;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && shift)) {
        openMenuOfCurrentCell();
        return true;
    }
    std::vector<int> rows, cols;
    for (int r = grid_->FixedRows(); r < grid_->Rows(); ++r)
        if (!body_->isRowHidden(r))
            rows.push_back(r);
    for (int c = grid_->FixedCols(); c < grid_->Cols(); ++c)
        if (!body_->isColumnHidden(c) && body_->columnWidth(c) > 0)
            cols.push_back(c);
    if (rows.empty() || cols.empty())
        return false;
    // The place of the current cell among the shown ones; none yet starts before the first.
    const auto placeOf = [](const std::vector<int>& shown, int at) {
        return int(std::lower_bound(shown.begin(), shown.end(), at) - shown.begin());
    };
    const int rowPlace = grid_->Row() < grid_->FixedRows() ? -1 : placeOf(rows, grid_->Row());
    const int colPlace = std::min(placeOf(cols, std::max(grid_->Col(), grid_->FixedCols())), int(cols.size()) - 1);
    const int page = std::max(1, body_->viewport()->height() / std::max(1, body_->verticalHeader()->defaultSectionSize()) - 1);
    const bool byCell = grid_->Options().SelectionMode == 0;
    int row = rowPlace, col = colPlace;
    switch (event->key()) {
    case Qt::Key_Up:
        row = rowPlace - 1;
        break;
    case Qt::Key_Down:
        row = rowPlace + 1;
        break;
    case Qt::Key_PageUp:
        row = rowPlace - page;
        break;
    case Qt::Key_PageDown:
        row = rowPlace + page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = int(rows.size()) - 1;
        break;
    case Qt::Key_Left:
        if (!byCell)
            return false;
        col = colPlace - 1;
        break;
    case Qt::Key_Right:
        if (!byCell)
            return false;
        col = colPlace + 1;
        break;
    default:
        return false;
    }
    row = std::clamp(row, 0, int(rows.size()) - 1);
    col = std::clamp(col, 0, int(cols.size()) - 1);
    moveCurrentCell(rows[size_t(row)], cols[size_t(col)]);
    return true;
}

void GridView::moveCurrentCell(int row, int col)
{
    // As a press selects: the list box's mark moves to the row, and the cell becomes the current one.
    if (grid_->Options().SelectionMode == 3) {
        grid_->SetIsSelected(-1, false);
        grid_->SetIsSelected(row, true);
    }
    grid_->Select(row, col);
    const QModelIndex index = model_->index(row, col);
    const bool wholeRows = body_->selectionBehavior() == QAbstractItemView::SelectRows;
    body_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | (wholeRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
    showCell(row, col);
}

void GridView::openMenuOfCurrentCell()
{
    const int row = grid_->Row(), col = grid_->Col();
    if (row < grid_->FixedRows() || row >= grid_->Rows() || col < 0 || col >= grid_->Cols())
        return;
    // A row hidden since it became current (a new search, a filter) is no longer the user's
    // choice: no menu for a player who is not on show.
    if (grid_->RowHidden(row))
        return;
    const QRect cell = body_->visualRect(model_->index(row, col));
    const QPointF at = twipsOf(body_->viewport(), cell.center());
    grid_->SetMouseCell(row, col);
    const KeyboardMenuScope anchor(body_->viewport()->mapToGlobal(cell.bottomLeft()));
    grid_->Raise(&GridListener::MouseDown, 2, 0, at.x(), at.y());
    grid_->Raise(&GridListener::MouseUp, 2, 0, at.x(), at.y());
}

void GridView::startDrag()
{
    int effects = 3;
    grid_->Raise(&GridListener::OLEStartDrag, effects);
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(dragFormat, {});
    drag->setMimeData(data);
    gridDragRunning() = true;
    int effect = effectOf(drag->exec(effects ? actionsOf(effects) : Qt::IgnoreAction));
    gridDragRunning() = false;
    // The drop first, then the end of the drag, as a drag and drop in one grid has them.
    runPendingDrop();
    // The drag's own event loop (or the drop's handler) may have closed the window that owns the grid.
    if (grid_)
        grid_->Raise(&GridListener::OLECompleteDrag, effect);
}

}  // namespace grid
