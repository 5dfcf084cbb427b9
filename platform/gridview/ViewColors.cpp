#include "platform/gridview/ViewColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace grid {

namespace {

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// By the index in the low byte of a system colour.
const SystemColor systemColors[] = {
    {QPalette::Active, QPalette::Button},           // 0 scroll bar
    {QPalette::Active, QPalette::Window},           // 1 desktop
    {QPalette::Active, QPalette::Highlight},        // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},      // 3 inactive caption
    {QPalette::Active, QPalette::Window},           // 4 menu
    {QPalette::Active, QPalette::Base},             // 5 window
    {QPalette::Active, QPalette::Shadow},           // 6 window frame
    {QPalette::Active, QPalette::WindowText},       // 7 menu text
    {QPalette::Active, QPalette::Text},             // 8 window text
    {QPalette::Active, QPalette::HighlightedText},  // 9 caption text
    {QPalette::Active, QPalette::Mid},              // 10 active border
    {QPalette::Inactive, QPalette::Mid},            // 11 inactive border
    {QPalette::Active, QPalette::Dark},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},        // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},  // 14 highlight text
    {QPalette::Active, QPalette::Button},           // 15 button face
    {QPalette::Active, QPalette::Dark},             // 16 button shadow
    {QPalette::Disabled, QPalette::Text},           // 17 grey text
    {QPalette::Active, QPalette::ButtonText},       // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive caption text
    {QPalette::Active, QPalette::Light},            // 20 button highlight
};

}  // namespace

QColor ToQColor(OleColor color)
{
    if (color & 0x80000000u) {
        const uint32_t index = color & 0xFFu;
        if (index >= std::size(systemColors))
            return Qt::black;
        const SystemColor& s = systemColors[index];
        return QGuiApplication::palette().color(s.group, s.role);
    }
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

int TwipsToPixels(Twips twips, int dpi)
{
    return int((int64_t(twips) * dpi + 720) / 1440);
}

Twips PixelsToTwips(int pixels, int dpi)
{
    return dpi > 0 ? Twips((int64_t(pixels) * 1440 + dpi / 2) / dpi) : 0;
}

}  // namespace grid
