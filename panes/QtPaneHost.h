#pragma once

#include "panes/PaneHost.h"

// The panes' requests carried out on the program's windows: the projections window locates, the
// setup window comes to the front.
class QtPaneHost : public PaneHost {
public:
    void LocatePlayer(const QString& playerId) override;
    void LocatePlayerSelectImpact(const QString& playerId) override;
    void ShowSetupGoals() override;
};
