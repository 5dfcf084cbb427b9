/*
 * Carries the workspace side of both summary windows and reaches the edition through summary() and
 * layOut(). A derived constructor calls addPlayerLists(), then followPresenter(); its destructor
 * must call unfollowPresenter(). Unload() and a close event both pass through unload(), where a
 * flag keeps the saving and the presenter's unload to a single run.
 */
#include "summaries/QtDraftSummaryFrame.h"

#include "gridui/QtQuickDraftKey.h"
#include "gridui/QtWindowGeometry.h"
#include "gridui/WindowPlacement.h"
#include "platform/gridview/GridView.h"
#include "shell/QtWorkspace.h"
#include "summaries/DraftSummaryBase.h"
#include "summaries/QtSummaryMouse.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

QtDraftSummaryFrame::QtDraftSummaryFrame(QWidget* parent) : QWidget(parent), QtWorkspaceWindow(this)
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    new QtQuickDraftKey(this);
}

QtDraftSummaryFrame::~QtDraftSummaryFrame() = default;

QString QtDraftSummaryFrame::Caption() const
{
    return QStringLiteral("Draft Summary");
}

void QtDraftSummaryFrame::Maximize()
{
    QtWorkspaceWindow::Maximize();
    QtWindowGeometry placement(QtWorkspace::Frame(this));
    GuiHelper::RestoreWindowPlacementByCaption(placement);
}

void QtDraftSummaryFrame::LeftSubtotals()
{
    summary().LeftSubtotals();
}

// Belongs in the derived constructor's body: summary() is pure virtual here and the presenter it
// returns must already be constructed. The index i is at once the button, the page of the stack
// and the presenter's list number.
void QtDraftSummaryFrame::addPlayerLists(QWidget* parent, const QStringList& captions)
{
    for (int i = 0; i < int(captions.size()); ++i) {
        auto* button = new QPushButton(captions[i], parent);
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("btnList%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] {
            summary().ClickList(i);
            fgPlayers_->setCurrentIndex(i);
        });
        btnList_.push_back(button);
    }
    // After the buttons, so that the focus moves from them to the list.
    fgPlayers_ = new QStackedWidget(parent);
    for (int i = 0; i < int(captions.size()); ++i)
        fgPlayers_->addWidget(new grid::GridView(summary().fgPlayers(i), fgPlayers_));
}

void QtDraftSummaryFrame::followPresenter(std::function<void()> showState)
{
    DraftSummaryBase& presenter = summary();
    topMouse_ = std::make_unique<QtSummaryMouse>(presenter.fgTop(), [&presenter](int row) { presenter.MouseDownOnTop(row); });
    presenter.SetChangedHandler(std::move(showState));
}

void QtDraftSummaryFrame::unfollowPresenter()
{
    // The handler goes first, so a later change cannot call showState on a window being destroyed.
    // The listener follows while its grid still exists, as its destructor calls RemoveListener()
    // on it.
    summary().SetChangedHandler({});
    topMouse_.reset();
}

void QtDraftSummaryFrame::showPlayerLists(QLabel* teamName)
{
    const int current = summary().CurrentList();
    // setChecked() emits toggled() but not clicked(), so this does not call ClickList() again.
    for (int i = 0; i < int(btnList_.size()); ++i)
        btnList_[size_t(i)]->setChecked(i == current);
    fgPlayers_->setCurrentIndex(current);
    teamName->setText(summary().TeamLabel());
}

void QtDraftSummaryFrame::unload()
{
    // Tested before the flag, and only this window's own entry is emptied; another window
    // registered there stays.
    if (gDraftSummary == this)
        gDraftSummary = nullptr;
    if (unloaded_)
        return;
    // Set before the work, so that a nested call returns early.
    unloaded_ = true;
    const QtWindowGeometry placement(QtWorkspace::Frame(this));
    GuiHelper::SaveWindowPlacementByCaption(placement);
    summary().Unload();
}

void QtDraftSummaryFrame::Unload()
{
    unload();
    // A close event that follows calls unload() again, which the flag stops.
    QtWorkspace::Frame(this)->close();
}

void QtDraftSummaryFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void QtDraftSummaryFrame::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}
