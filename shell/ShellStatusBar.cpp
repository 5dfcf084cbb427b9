/*
 * Keeps one pointer to the current bar that is never null: it starts at the silent bar and returns
 * there on nullptr, so callers need no test.
 */
#include "shell/ShellStatusBar.h"

namespace {

class SilentStatusBar : public ShellStatusBar {
public:
    InflationModule::Rgb ForeColor(Label) const override { return {}; }
    void SetLabel(Label, const InflationModule::LabelText&) override {}
    void SetPaneText(int, const QString&) override {}
};

SilentStatusBar silentBar;
ShellStatusBar* installedBar = &silentBar;

}  // namespace

ShellStatusBar& StatusBar()
{
    return *installedBar;
}

void SetStatusBar(ShellStatusBar* bar)
{
    installedBar = bar ? bar : &silentBar;
}
