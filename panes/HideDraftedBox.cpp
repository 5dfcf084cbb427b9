/*
 * Keeps a local tick beside the shared choice, so that Activate refills the pane only when the two
 * differ.
 */
#include "panes/HideDraftedBox.h"

#include "common/ProcessingScope.h"
#include "panes/PaneSettings.h"

void HideDraftedBox::Load()
{
    loaded_ = false;
    ticked_ = shared_;
}

void HideDraftedBox::Click(bool ticked)
{
    ticked_ = ticked;
    if (!loaded_)
        return;
    const ProcessingScope busy;
    // Set before the refill, because the lists pane's row rule reads the shared choice, not the
    // tick.
    shared_ = ticked;
    PaneSettings::StoreHideDrafted(settingName_, ticked);
    refill_();
}

void HideDraftedBox::Activate()
{
    if (!loaded_ || ticked_ == shared_)
        return;
    ticked_ = shared_;
    const ProcessingScope busy;
    refill_();
}
