/*
 * Saves a window's normal place and size to the settings as twips and puts them back later. Saving
 * converts pixels to twips to text and restoring goes the other way, both at the window's current
 * dpi, so a place keeps its physical size when the dpi changes. Ordinary windows use their own
 * section, the main window a fixed set of keys, and both share the same save and restore helpers.
 */
#include "shell/FormPlacement.h"

#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FormPlacement {

namespace {

constexpr double twipsPerInch = 1440;

// A stored number of twips; the fallback for a missing or unreadable value.
double readTwips(const QString& section, const QString& key, double fallback)
{
    const QString text =
        Settings().GetSetting(Shared::ProgramTitle, section, key, TwipsText(fallback)).trimmed();
    // Text is tested before it is converted, so a damaged setting yields the fallback; the
    // isfinite test below does the same for infinity and NaN.
    if (text.isEmpty() || !rt::IsNumeric(rt::Variant(text)))
        return fallback;
    const double value = rt::CDbl(rt::Variant(text));
    return std::isfinite(value) ? value : fallback;
}

void writeTwips(const QString& section, const QString& key, double twips)
{
    Settings().SaveSetting(Shared::ProgramTitle, section, key, TwipsText(twips));
}

struct Keys {
    QString section, left, top, width, height;
};

void save(PlacedWindow& window, const Keys& keys)
{
    // The normal geometry is stored even for a maximised window, so its restored size is not lost.
    const QRect place = window.NormalGeometry();
    const double dpi = window.LogicalDpi();
    writeTwips(keys.section, keys.left, TwipsFromPixels(place.x(), dpi));
    writeTwips(keys.section, keys.top, TwipsFromPixels(place.y(), dpi));
    writeTwips(keys.section, keys.width, TwipsFromPixels(place.width(), dpi));
    writeTwips(keys.section, keys.height, TwipsFromPixels(place.height(), dpi));
}

void restore(PlacedWindow& window, const Keys& keys, const QRect& fallback)
{
    const double dpi = window.LogicalDpi();
    const QRect place(PixelsFromTwips(readTwips(keys.section, keys.left, TwipsFromPixels(fallback.x(), dpi)), dpi),
                      PixelsFromTwips(readTwips(keys.section, keys.top, TwipsFromPixels(fallback.y(), dpi)), dpi),
                      PixelsFromTwips(readTwips(keys.section, keys.width, TwipsFromPixels(fallback.width(), dpi)), dpi),
                      PixelsFromTwips(readTwips(keys.section, keys.height, TwipsFromPixels(fallback.height(), dpi)), dpi));
    // An empty size or a place on no screen, such as one from a monitor since removed, leaves the
    // window where it is.
    if (place.width() > 0 && place.height() > 0 && window.IsOnScreen(place))
        window.SetNormalGeometry(place);
}

}  // namespace

double TwipsFromPixels(int pixels, double dpi)
{
    return pixels * twipsPerInch / dpi;
}

int PixelsFromTwips(double twips, double dpi)
{
    // Clamped before the cast, because converting a double outside the int range is undefined;
    // with half the range as limit, a left edge plus a width still fits an int.
    const double pixels = std::round(twips * dpi / twipsPerInch);
    return int(std::clamp(pixels, double(std::numeric_limits<int>::min() / 2), double(std::numeric_limits<int>::max() / 2)));
}

QString TwipsText(double twips)
{
    return QString::number(double(float(twips)), 'g', 7);
}

void SaveFormPlacement(PlacedWindow& window)
{
    const QString section = window.PlacementName();
    save(window, {section, QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"), QStringLiteral("height")});
    Settings().SaveSetting(Shared::ProgramTitle, section, QStringLiteral("state"), QString::number(window.WindowState()));
}

void RestoreFormPlacement(PlacedWindow& window)
{
    restore(window,
            {window.PlacementName(), QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("width"),
             QStringLiteral("height")},
            window.NormalGeometry());
    window.ShowMaximized();
}

namespace {

const Keys mainKeys{QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("MainTop"),
                    QStringLiteral("MainWidth"), QStringLiteral("MainHeight")};

}  // namespace

void SaveMainPlacement(PlacedWindow& window)
{
    if (window.WindowState() != 1)
        save(window, mainKeys);
}

void RestoreMainPlacement(PlacedWindow& window)
{
    const double dpi = window.LogicalDpi();
    const QRect design(PixelsFromTwips(1000, dpi), PixelsFromTwips(1000, dpi), PixelsFromTwips(17000, dpi),
                       PixelsFromTwips(11000, dpi));
    // At 96 dpi the design place is 67, 67 with 1133 by 733 pixels; it serves as fallback only
    // where a screen can show it.
    restore(window, mainKeys, window.IsOnScreen(design) ? design : window.NormalGeometry());
}

}  // namespace FormPlacement
