#pragma once

#include <QString>

#include <cstdint>
#include <memory>

// Colours are 0x00BBGGRR, or a system colour with the top bit set; sizes are pixels.
namespace ToolTipColors {
constexpr uint32_t buttonShadow = 0x80000010u;
constexpr uint32_t infoText = 0x80000017u;
constexpr uint32_t infoBackground = 0x80000018u;
}  // namespace ToolTipColors

// A drop shadow, dx and dy away from what it shades.
struct Shadow {
    uint32_t Color = ToolTipColors::buttonShadow;
    int32_t OffsetX = 2;
    int32_t OffsetY = 2;
    bool Visible = false;
};

struct TextStyle {
    uint32_t Color = ToolTipColors::infoText;
    QString Font = QStringLiteral("Tahoma");  // at most 31 characters
    int32_t FontSize = 13;                    // character cell height
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int32_t LeftMargin = 5;
    int32_t RightMargin = 5;
    int32_t TopMargin = 5;
    int32_t BottomMargin = 5;
    ::Shadow Shadow;
};

struct BalloonStyle {
    uint32_t Color = ToolTipColors::infoBackground;
    QString Image;       // a picture file tiled over the balloon; empty for the colour
    int32_t CurveIndex = 9;  // corner ellipse size; 0 or less gives square corners
    ::Shadow Shadow;
};

struct ToolTipStyle {
    QString WavFile;  // played when the balloon shows; empty for silence
    ::TextStyle TextStyle;
    ::BalloonStyle BalloonStyle;
};

using ToolTipStyleRef = std::shared_ptr<ToolTipStyle>;
