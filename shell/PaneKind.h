#pragma once

#include <QString>

// The window a docking pane shows, chosen by the pane's title when it is first attached.
enum class PaneKind { Search, Top100, Detail, Filter, Lists, Generic };

PaneKind PaneKindFromTitle(const QString& title);
