/*
 * Draws a tooltip balloon in a window of its own. ShowAt stores the text and style, places the
 * window from the measured text and asks for a repaint; painting then works out the layout again
 * from the stored pair. Measuring and drawing share one font builder and one set of text flags, so
 * both lay the lines out alike.
 */
#include "gridui/QtBalloon.h"

#include "gridui/BalloonGeometry.h"
#include "platform/gridview/ViewColors.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextExpandTabs;

QColor colorOf(uint32_t color)
{
    if (color == ToolTipColors::infoText)
        return QApplication::palette().color(QPalette::ToolTipText);
    if (color == ToolTipColors::infoBackground)
        return QApplication::palette().color(QPalette::ToolTipBase);
    return grid::ToQColor(color);
}

QFont fontOf(const TextStyle& style)
{
    QFont font(style.Font.left(31));
    // Qt needs a pixel size above zero, so a size of 0 or less becomes 1.
    font.setPixelSize(std::max(1, style.FontSize));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    return font;
}

QPainterPath regionOf(const QRect& rect, int curve)
{
    QPainterPath path;
    // The curve is a corner diameter: 10 gives a radius of 5, and zero or less gives square
    // corners.
    if (curve <= 0)
        path.addRect(rect);
    else
        path.addRoundedRect(rect, curve / 2.0, curve / 2.0);
    return path;
}

}  // namespace

QtBalloon::QtBalloon() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Without this the corners outside the rounded region would be filled by the window's
    // background.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

QSize QtBalloon::TextSize(const QString& text, const TextStyle& style)
{
    return QFontMetrics(fontOf(style)).boundingRect(QRect(), textFlags, text).size();
}

void QtBalloon::ShowAt(const QString& text, const ToolTipStyle& style, const QPoint& cursor)
{
    text_ = text;
    style_ = style;
    setGeometry(DrawToolTipGeometry(TextSize(text, style.TextStyle), cursor, style).window);
    show();
    // Showing a balloon that is already visible does not repaint it, so a new text of the same
    // size needs this.
    update();
}

void QtBalloon::paintEvent(QPaintEvent*)
{
    // Only the rectangles inside the window are used here, not its place on the screen, so the
    // origin serves as the pointer position.
    const BalloonGeometry g = DrawToolTipGeometry(TextSize(text_, style_.TextStyle), QPoint(), style_);
    const BalloonStyle& balloon = style_.BalloonStyle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (balloon.Shadow.Visible)
        painter.fillPath(regionOf(g.shadow, balloon.CurveIndex), colorOf(balloon.Shadow.Color));
    // One pixel comes off the right and bottom so that the outline stays inside the balloon's
    // rectangle.
    const QPainterPath region = regionOf(g.balloon.adjusted(0, 0, -1, -1), balloon.CurveIndex);
    const QPixmap image = balloon.Image.isEmpty() ? QPixmap() : QPixmap(balloon.Image);
    // With no image, or one that fails to load, the pixmap is null and the plain colour fills the
    // region.
    painter.fillPath(region, image.isNull() ? QBrush(colorOf(balloon.Color)) : QBrush(image));
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawPath(region);

    const TextStyle& text = style_.TextStyle;
    painter.setFont(fontOf(text));
    const QSize textSize = TextSize(text_, text);
    if (text.Shadow.Visible) {
        painter.setPen(colorOf(text.Shadow.Color));
        painter.drawText(QRect(g.textShadow, textSize), textFlags, text_);
    }
    painter.setPen(colorOf(text.Color));
    painter.drawText(QRect(g.text, textSize), textFlags, text_);
}
