/*
 * Shows the board's summary grid and tells the presenter when it scrolls sideways or the user
 * resizes it. The grid's events reach the presenter through SummaryEvents, a listener that the
 * pane hangs on the model and takes off when it is destroyed.
 */
#include "draftroom/frmDraftSelectorPane.h"

#include "draftroom/DraftSelectorPanePresenter.h"
#include "platform/grid/GridListener.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

#include <QTableView>
#include <QVBoxLayout>

namespace {

// The summary's own scrolling moves the board; a resize snaps back to the board's widths.
class SummaryEvents : public grid::GridListener {
public:
    SummaryEvents(DraftSelectorPanePresenter& presenter, QWidget& window) : presenter_(presenter), window_(window) {}
    void AfterScroll(int, int oldLeft, int, int newLeft) override
    {
        if (oldLeft != newLeft)
            presenter_.SummaryScrolled(window_.isVisible());
    }
    void AfterUserResize(int, int) override { presenter_.CopyGridSettingsToSummary(); }

private:
    DraftSelectorPanePresenter& presenter_;
    QWidget& window_;
};

}  // namespace

frmDraftSelectorPane::frmDraftSelectorPane(DraftSelectorPanePresenter& presenter, QWidget* parent)
    : QWidget(parent), presenter_(presenter), view_(new grid::GridView(presenter.fg(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    auto* events = new SummaryEvents(presenter_, *this);
    presenter_.fg().AddListener(events);
    // The pane's own members are gone when destroyed is emitted, so the lambda captures the
    // listener and the presenter and not this. The presenter has to be alive still.
    connect(this, &QObject::destroyed, [events, &presenter] {
        presenter.fg().RemoveListener(events);
        delete events;
    });
}

int frmDraftSelectorPane::VisibleRowsHeight() const
{
    const grid::GridModel& fg = presenter_.fg();
    int twips = 0;
    for (int r = 0; r < fg.Rows(); ++r)
        if (!fg.RowHidden(r))
            twips += fg.RowHeight(r);
    // Four visible rows of 300 twips at 96 dpi give 80 pixels, and 104 with the 24 added.
    return grid::TwipsToPixels(twips, logicalDpiY()) + 24;
}
