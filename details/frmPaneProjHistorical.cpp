/*
 * Lays out the history grid and a notes browser in one widget. Each resize gives the pane its size
 * in twips, then reads both rectangles back.
 */
#include "details/frmPaneProjHistorical.h"

#include "details/PaneProjHistorical.h"
#include "details/QtPanePlacement.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

#include <QTextBrowser>

frmPaneProjHistorical::frmPaneProjHistorical(PaneProjHistorical& pane, QWidget* parent)
    : QWidget(parent), pane_(pane), grid_(new grid::GridView(pane.fgAdvanced(), this)), notes_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmPaneProjHistorical"));
    notes_->setFrameShape(QFrame::NoFrame);
    // The callback below reports later changes only, so notes the pane already has are fetched
    // here.
    notes_->setHtml(pane.NotesHtml());
    pane_.SetNotesChanged([this](const QString& html) { notes_->setHtml(html); });
}

void frmPaneProjHistorical::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int dpi = logicalDpiX();
    pane_.SetSize(grid::PixelsToTwips(width(), dpi), grid::PixelsToTwips(height(), dpi));
    place();
}

void frmPaneProjHistorical::place()
{
    grid_->setGeometry(QtPanePlacement::Pixels(pane_.GridRect(), *this));
    // The notes take what the tab leaves below the grid, at least their own height.
    QRect notes = QtPanePlacement::Pixels(pane_.NotesRect(), *this);
    // With the notes at top 300 and 120 high, a 500 pixel widget stretches them to 200; a 350
    // pixel one leaves them at 120.
    notes.setHeight(std::max(notes.height(), height() - notes.top()));
    notes_->setGeometry(notes);
}
