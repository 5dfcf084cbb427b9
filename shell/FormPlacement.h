#pragma once

#include <QRect>
#include <QString>

// A window whose place and size the settings keep, in twips, by the window's name.
class PlacedWindow {
public:
    virtual ~PlacedWindow() = default;

    virtual QString PlacementName() const = 0;
    // The place and size of the window in its normal state, in pixels.
    virtual QRect NormalGeometry() const = 0;
    // 0 normal, 1 minimised, 2 maximised.
    virtual int WindowState() const = 0;
    virtual void SetNormalGeometry(const QRect& geometry) = 0;
    virtual void ShowMaximized() = 0;
    virtual double LogicalDpi() const = 0;
    // Whether the place lies on one of the screens.
    virtual bool IsOnScreen(const QRect& geometry) const = 0;
};

// Window places in the settings store: the keys left, top, width, height (twips as
// single-precision text) and state in the window's own section; the main window uses
// Settings\MainLeft, MainTop, MainWidth and MainHeight.
namespace FormPlacement {

double TwipsFromPixels(int pixels, double dpi);
int PixelsFromTwips(double twips, double dpi);
QString TwipsText(double twips);

void SaveFormPlacement(PlacedWindow& window);
// The stored place (the current one where a key is missing), then maximised; a place on no
// screen keeps the window's own.
void RestoreFormPlacement(PlacedWindow& window);

// Unless the window is minimised.
void SaveMainPlacement(PlacedWindow& window);
// Defaults 1000, 1000, 17000 and 11000 twips.
void RestoreMainPlacement(PlacedWindow& window);

}  // namespace FormPlacement
