#include "summaries/QtDraftSummaryFrame.h"

#include "gridui/QtWindowGeometry.h"
#include "gridui/WindowPlacement.h"
#include "shell/QtWorkspace.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

QtDraftSummaryFrame::QtDraftSummaryFrame(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
}

QString QtDraftSummaryFrame::Caption() const
{
    return QStringLiteral("Draft Summary");
}

void QtDraftSummaryFrame::Show()
{
    QtWorkspace::Show(this);
}

void QtDraftSummaryFrame::Hide()
{
    QtWorkspace::Hide(this);
}

bool QtDraftSummaryFrame::IsVisible() const
{
    return QtWorkspace::IsVisible(this);
}

bool QtDraftSummaryFrame::IsMaximized() const
{
    return QtWorkspace::IsMaximized(this);
}

QWidget* QtDraftSummaryFrame::frame()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

// Opened maximised, or where it was saved in the normal state.
void QtDraftSummaryFrame::Maximize()
{
    QtWorkspace::Maximize(this);
    QtWindowGeometry placement(frame());
    GuiHelper::RestoreWindowPlacementByCaption(placement);
}

void QtDraftSummaryFrame::unload()
{
    if (gDraftSummary == this)
        gDraftSummary = nullptr;
    if (unloaded_)
        return;
    unloaded_ = true;
    const QtWindowGeometry placement(frame());
    GuiHelper::SaveWindowPlacementByCaption(placement);
    UnloadSettings();
}

void QtDraftSummaryFrame::BringToFront()
{
    QtWorkspace::BringToFront(this);
}

void QtDraftSummaryFrame::Unload()
{
    unload();
    frame()->close();
}

void QtDraftSummaryFrame::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}
