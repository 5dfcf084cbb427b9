/*
 * Paints a ball in the middle of a white pixmap, either round with two red seams or a brown oval
 * with white lacing, and optionally writes a name below it.
 */
#include "shell/QtEditionPicture.h"

#include <QPainter>

QPixmap EditionPicture(QSize size, bool baseball, bool withName)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // With a name the ball moves up 20 pixels: a 200 x 200 picture has its centre at (100, 80) and
    // r = 72, so the text box starts at y = 162.
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 - (withName ? 20 : 0));
    const double r = size.width() * 0.36;
    if (baseball) {
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.setBrush(QColor(250, 248, 240));
        p.drawEllipse(centre, r, r);
        p.setPen(QPen(QColor(200, 30, 40), 3));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, counterclockwise from three o'clock; this ellipse
        // is centred on the ball's left edge, so only its right side, -60 to 60 degrees, is drawn.
        p.drawArc(QRectF(centre.x() - 1.6 * r, centre.y() - r, 1.2 * r, 2 * r), -60 * 16, 120 * 16);
        p.drawArc(QRectF(centre.x() + 0.4 * r, centre.y() - r, 1.2 * r, 2 * r), 120 * 16, 120 * 16);
    } else {
        p.setPen(QPen(QColor(70, 35, 15), 2));
        p.setBrush(QColor(140, 70, 30));
        p.drawEllipse(centre, r, r * 0.6);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(centre.x() - r * 0.35, centre.y()), QPointF(centre.x() + r * 0.35, centre.y()));
        for (int i = -2; i <= 2; ++i) {
            const double x = centre.x() + i * r * 0.14;
            p.drawLine(QPointF(x, centre.y() - r * 0.1), QPointF(x, centre.y() + r * 0.1));
        }
    }
    if (!withName)
        return picture;
    QFont font(QStringLiteral("Sans Serif"), 16, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(40, 60, 110));
    p.drawText(QRectF(0, centre.y() + r + 10, size.width(), 40), Qt::AlignCenter, QStringLiteral("Quorvantel"));
    return picture;
}
