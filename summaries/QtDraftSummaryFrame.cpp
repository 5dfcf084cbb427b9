#include "summaries/QtDraftSummaryFrame.h"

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

void QtDraftSummaryFrame::Maximize()
{
    QtWorkspace::Maximize(this);
}

void QtDraftSummaryFrame::BringToFront()
{
    QtWorkspace::BringToFront(this);
}

void QtDraftSummaryFrame::Unload()
{
    if (gDraftSummary == this)
        gDraftSummary = nullptr;
    if (!unloaded_) {
        unloaded_ = true;
        UnloadSettings();
    }
    QWidget* outer = this;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        outer = sub;
    outer->close();
}

void QtDraftSummaryFrame::closeEvent(QCloseEvent* event)
{
    if (gDraftSummary == this)
        gDraftSummary = nullptr;
    if (!unloaded_) {
        unloaded_ = true;
        UnloadSettings();
    }
    event->accept();
}
