/*
 * Shows the updates page in a single shared window: Open makes it if there is none, then reloads
 * it and brings it forward.
 */
#include "online/frmViewUpdates.h"

#include "online/ViewUpdatesRequest.h"

#include <QCloseEvent>

QPointer<frmViewUpdates> frmViewUpdates::instance_;

frmViewUpdates::frmViewUpdates(QWidget* parent) : QtWebPageWindow(QStringLiteral("View Updates"), parent) {}

void frmViewUpdates::Update()
{
    const ViewUpdatesRequest request = ViewUpdatesRequest::Current();
    Navigate(request.url, request.authorization);
}

frmViewUpdates* frmViewUpdates::Open()
{
    if (!instance_)
        instance_ = new frmViewUpdates;
    instance_->Update();
    instance_->Present();
    return instance_;
}

void frmViewUpdates::closeEvent(QCloseEvent* event)
{
    // Forgotten at once, so that an Open before the object is deleted makes a new window.
    if (instance_ == this)
        instance_ = nullptr;
    QtWebPageWindow::closeEvent(event);
}
