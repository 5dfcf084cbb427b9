/*
 * Saves and restores a window's state and place under its caption, and fits a window into the main
 * window's inner area. Windows are reached through WindowGeometry alone. Steps that may fail run
 * inside ignoringErrors, so one failed setting or refused move does not stop the rest or reach the
 * caller.
 */
#include "gridui/WindowPlacement.h"

#include "common/SettingsStore.h"
#include "gridui/WindowGeometry.h"

#include <exception>

namespace GuiHelper {

namespace {

const QString appName = QStringLiteral("Quorvantel");
constexpr int16_t normalState = 0;
constexpr int16_t maximisedState = 2;
constexpr int16_t fixedSingleBorder = 1;

// Placement is a convenience: a window that refuses a step keeps its place.
template <class Step>
void ignoringErrors(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The current value serves twice, as the default for an absent setting and as the result when
// reading fails or the text is no whole number, such as "12.5".
int32_t readNumber(const QString& section, const QString& key, int32_t current)
{
    int32_t value = current;
    ignoringErrors([&] {
        bool ok = false;
        const int32_t stored = Settings().GetSetting(appName, section, key, QString::number(current)).trimmed().toInt(&ok);
        if (ok)
            value = stored;
    });
    return value;
}

}  // namespace

void SaveWindowPlacementByCaption(const WindowGeometry& window)
{
    const QString section = window.Caption();
    // Pairs each settings key with the getter that supplies its value.
    const std::pair<const char*, int32_t (WindowGeometry::*)() const> values[] = {
        {"top", &WindowGeometry::Top},
        {"left", &WindowGeometry::Left},
        {"height", &WindowGeometry::Height},
        {"width", &WindowGeometry::Width},
    };
    ignoringErrors([&] { Settings().SaveSetting(appName, section, "state", QString::number(window.WindowState())); });
    // Each value has its own guard, so a failure on one still lets the others be saved.
    for (const auto& [key, read] : values)
        ignoringErrors([&] { Settings().SaveSetting(appName, section, key, QString::number((window.*read)())); });
}

void RestoreWindowPlacementByCaption(WindowGeometry& window)
{
    const QString section = window.Caption();
    // All values are read before the window is maximised, because the fallbacks are its present
    // state and place, which maximising would change.
    const int32_t state = readNumber(section, "state", window.WindowState());
    const int32_t top = readNumber(section, "top", window.Top());
    const int32_t left = readNumber(section, "left", window.Left());
    const int32_t height = readNumber(section, "height", window.Height());
    const int32_t width = readNumber(section, "width", window.Width());
    // The tabbed workspace shows its children maximised, so the saved place applies only to a
    // window that was saved in the normal state and cannot be moved while maximised.
    ignoringErrors([&] {
        if (window.WindowState() != maximisedState)
            window.SetWindowState(maximisedState);
    });
    if (state == normalState)
        ignoringErrors([&] { window.Move(left, top, width, height); });
}

void KeepFormInMainWindow(WindowGeometry& window, int32_t innerWidth, int32_t innerHeight)
{
    ignoringErrors([&] {
        int32_t left = window.Left(), top = window.Top(), width = window.Width(), height = window.Height();
        // Runs before the edge checks, which then test the corrected place: with an inner width of
        // 800, a window at -50 and 750 wide moves to 100, reaches 850 and so ends at 0 with width
        // 800.
        if (left < 0)
            left = 100;
        if (top < 0)
            top = 100;
        // A fixed-size window skips both edge checks, since they would change its size.
        const bool sizable = window.BorderStyle() != fixedSingleBorder;
        // The window takes the full inner width, even when it was narrower: at 700 with width 200
        // in 800 it becomes 0 and 800.
        if (sizable && left + width > innerWidth) {
            left = 0;
            width = innerWidth;
        }
        if (sizable && top + height > innerHeight) {
            top = 0;
            height = innerHeight;
        }
        // A window that already fits is not touched, so no move is asked of it.
        if (left != window.Left() || top != window.Top() || width != window.Width() || height != window.Height())
            window.Move(left, top, width, height);
    });
}

}  // namespace GuiHelper
