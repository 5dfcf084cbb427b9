/*
 * Creates windows through the registered factories and maps each window's interface pointer to its
 * widget. The destroyed signal removes the entry, so the map lists only widgets that still exist.
 */
#include "shell/QtShellWindowFactory.h"

#include "shell/QtWindowFactories.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

template <class Window, class Factory>
Window* QtShellWindowFactory::create(const Factory& factory)
{
    if (!factory)
        return nullptr;
    const CreatedWindow<Window> created = factory();
    if (!created.window || !created.widget)
        return nullptr;
    const void* key = created.window;
    widgets_[key] = created.widget;
    // The handler uses this factory, which must therefore outlive the widgets; the key serves only
    // as an address and is never dereferenced.
    QObject::connect(created.widget, &QObject::destroyed, [this, key] { widgets_.erase(key); });
    return created.window;
}

ProjectionsWindow* QtShellWindowFactory::CreateProjections()
{
    return create<ProjectionsWindow>(QtWindowFactories::Projections());
}

SetupForm* QtShellWindowFactory::CreateSetupForm()
{
    return create<SetupForm>(QtWindowFactories::Setup());
}

DraftSummaryWindow* QtShellWindowFactory::CreateDraftSummary()
{
    return create<DraftSummaryWindow>(QtWindowFactories::DraftSummary());
}

WebUpdateWindow* QtShellWindowFactory::CreateWebUpdate()
{
    return create<WebUpdateWindow>(QtWindowFactories::WebUpdate());
}

// Pass the pointer exactly as the create method returned it: a pointer to another base of the same
// object may hold a different address.
QWidget* QtShellWindowFactory::WidgetOf(const void* window) const
{
    const auto found = widgets_.find(window);
    return found == widgets_.end() ? nullptr : found->second;
}

void QtShellWindowFactory::DiscardWindows()
{
    // Each window leaves the list as it goes; one may take another with it.
    std::vector<QPointer<QWidget>> created;
    // Deleting a widget erases its map entry, so the loop below runs over a copy.
    for (const auto& entry : widgets_)
        created.emplace_back(entry.second);
    for (const QPointer<QWidget>& widget : created)
        delete widget.data();
}
