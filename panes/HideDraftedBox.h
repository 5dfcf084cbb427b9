#pragma once

#include <QString>

#include <functional>

// The Hide Drafted box of the search and lists panes: its tick, the shared choice a click sets
// and stores, and the pane's refill under the long-operation guard whenever the two part.
class HideDraftedBox {
public:
    // settingName follows the sport code in the key under "frmMain" ("SearchHideDrafted").
    HideDraftedBox(bool& shared, QString settingName, std::function<void()> refill)
        : shared_(shared), settingName_(std::move(settingName)), refill_(std::move(refill))
    {
    }

    bool ticked() const { return ticked_; }
    // The pane's load: the tick from the shared choice; clicks and activations wait for Loaded.
    void Load();
    void Loaded() { loaded_ = true; }
    void Click(bool ticked);
    // The pane's activation: the box follows a change of the shared choice made elsewhere.
    void Activate();

private:
    bool& shared_;
    QString settingName_;
    std::function<void()> refill_;
    bool ticked_ = false;
    bool loaded_ = false;
};
