#pragma once

#include "valuation/InflationModule.h"

// The main window's status-bar labels that the draft inflation and the draft status line write;
// the main window implements it, tests record what it is given.
class DraftStatusBar {
public:
    enum class Label { lblAllInf, lblHittingInf, lblPitchingInf, lblRound, lblPick, lblPicking };

    virtual ~DraftStatusBar() = default;
    virtual InflationModule::Rgb ForeColor(Label label) const = 0;
    virtual void SetLabel(Label label, const InflationModule::LabelText& text) = 0;
    // The inflation pane shows in auction drafts only; a bar without the pane ignores it.
    virtual void SetInflationPaneVisible(bool visible) { (void)visible; }
};
