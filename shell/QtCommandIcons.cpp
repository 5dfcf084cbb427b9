/*
 * Paints command icons in code instead of loading image files. Icon lays a shaded, rounded tile on
 * a transparent pixmap, then has drawPictogram stroke a white symbol over it. Tile colour and
 * symbol are looked up separately from the same key, so a new command needs an entry in the colour
 * map and a branch in the drawing; with neither it gets a grey tile with the letter M.
 */
#include "shell/QtCommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <map>

namespace QtCommandIcons {

namespace {

// Pixmap side in pixels. The pictograms use fixed coordinates centred near (24, 24), so changing
// this alone would leave them unscaled and off centre.
constexpr int size = 48;

QColor tileColour(const QString& key)
{
    static const std::map<QString, QColor> colours = {
        {QStringLiteral("search"), QColor(40, 110, 190)},     {QStringLiteral("print"), QColor(90, 90, 100)},
        {QStringLiteral("advisor"), QColor(150, 70, 160)},    {QStringLiteral("help"), QColor(30, 140, 160)},
        {QStringLiteral("webupdate"), QColor(40, 150, 80)},   {QStringLiteral("setup"), QColor(120, 100, 60)},
        {QStringLiteral("save"), QColor(50, 80, 150)},        {QStringLiteral("top100vam"), QColor(200, 120, 20)},
        {QStringLiteral("projections"), QColor(30, 120, 120)}, {QStringLiteral("cheatsheets"), QColor(170, 60, 50)},
        {QStringLiteral("draft"), QColor(60, 130, 60)},       {QStringLiteral("rosters"), QColor(70, 70, 150)},
        {QStringLiteral("recalc"), QColor(180, 90, 30)},      {QStringLiteral("contents"), QColor(30, 140, 160)},
        {QStringLiteral("mockdraft"), QColor(130, 50, 110)},
    };
    const auto found = colours.find(key);
    return found == colours.end() ? QColor(100, 100, 100) : found->second;
}

void drawPictogram(QPainter& p, const QString& key)
{
    // This pen serves every branch, text included; without a brush the shapes stay hollow and the
    // tile shows through.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (key == QLatin1String("search")) {
        p.drawEllipse(QPointF(21, 21), 9, 9);
        p.drawLine(QPointF(28, 28), QPointF(37, 37));
    } else if (key == QLatin1String("print")) {
        p.drawRect(12, 20, 24, 12);
        p.drawRect(17, 12, 14, 8);
        p.drawRect(17, 28, 14, 8);
    } else if (key == QLatin1String("save")) {
        p.drawRect(12, 12, 24, 24);
        p.drawRect(18, 12, 12, 8);
    } else if (key == QLatin1String("webupdate")) {
        p.drawLine(24, 11, 24, 31);
        p.drawLine(16, 24, 24, 32);
        p.drawLine(32, 24, 24, 32);
        p.drawLine(13, 37, 35, 37);
    } else if (key == QLatin1String("setup")) {
        p.drawEllipse(QPointF(24, 24), 7, 7);
        // Eight gear teeth, 45 degrees apart. Save and restore keep each turn from adding to the
        // last: at i = 2 the tooth is turned 90 degrees and runs from (14, 24) to (10, 24).
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(24, 24);
            p.rotate(45 * i);
            p.drawLine(0, 10, 0, 14);
            p.restore();
        }
    } else if (key == QLatin1String("recalc")) {
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // this one runs from 30 to 310 degrees, leaving a gap at the right by the arrowhead.
        p.drawArc(QRectF(12, 12, 24, 24), 30 * 16, 280 * 16);
        p.drawLine(33, 14, 35, 21);
        p.drawLine(35, 21, 28, 21);
    } else if (key == QLatin1String("projections")) {
        p.drawLine(13, 36, 35, 36);
        p.drawLine(16, 36, 16, 26);
        p.drawLine(23, 36, 23, 16);
        p.drawLine(30, 36, 30, 21);
    } else if (key == QLatin1String("rosters")) {
        p.drawRect(12, 12, 24, 24);
        p.drawLine(12, 20, 36, 20);
        p.drawLine(12, 28, 36, 28);
        p.drawLine(24, 12, 24, 36);
    } else if (key == QLatin1String("cheatsheets") || key == QLatin1String("contents")) {
        p.drawRect(14, 10, 20, 28);
        for (int y : {17, 23, 29})
            p.drawLine(18, y, 30, y);
    } else if (key == QLatin1String("draft")) {
        p.drawLine(13, 25, 20, 32);
        p.drawLine(20, 32, 35, 15);
    } else {
        // "mockdraft" has no case of its own and takes the final M, as unknown keys do.
        const QString letters = key == QLatin1String("top100vam") ? QStringLiteral("100")
                                : key == QLatin1String("help")    ? QStringLiteral("?")
                                : key == QLatin1String("advisor") ? QStringLiteral("A")
                                                                  : QStringLiteral("M");
        QFont font = p.font();
        font.setBold(true);
        // The three characters of "100" need the smaller size to fit the tile.
        font.setPixelSize(letters.size() > 1 ? 15 : 24);
        p.setFont(font);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letters);
    }
}

}  // namespace

QIcon Icon(const QString& key)
{
    // An empty key gives a null icon, not the grey fallback tile.
    if (key.isEmpty())
        return {};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(3, 3, size - 6, size - 6), 8, 8);
    const QColor colour = tileColour(key);
    QLinearGradient shade(0, 0, 0, size);
    shade.setColorAt(0, colour.lighter(130));
    shade.setColorAt(1, colour.darker(120));
    p.fillPath(tile, shade);
    drawPictogram(p, key);
    return QIcon(pixmap);
}

}  // namespace QtCommandIcons
