/*
 * Paints small pictures in memory and registers them with the grid pictures under text keys: round
 * icons for notes, cards for grades and shields for teams. RegisterDetailPictures runs through the
 * key lists and has one picture painted for each key. As these are pixmaps, the GUI application
 * object must exist before it is called.
 */
#include "projections/QtDetailPictures.h"

#include "platform/gridview/GridPictures.h"
#include "projections/DetailPictureKeys.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <iterator>

namespace {

constexpr int iconSize = 24;

// The size is in pixels, not points, so that a mark fills the same part of its picture at any
// screen resolution.
QFont pictureFont(int pixels)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A round icon in the colour of its kind with a short mark, e.g. "!" for caution.
QPixmap notesIcon(int index, const QString& key)
{
    static const QColor palette[] = {QColor(200, 40, 40), QColor(230, 140, 0), QColor(40, 110, 200),
                                     QColor(40, 150, 70), QColor(130, 60, 170), QColor(90, 90, 90)};
    // Keys without a sign of their own show their first two letters in capitals, drawn smaller
    // below so that both fit the circle.
    QString mark = key.left(2).toUpper();
    if (key.startsWith(u"injury") || key == u"danger" || key == u"caution")
        mark = QStringLiteral("!");
    else if (key.startsWith(u"thumbup") || key == u"risevalue")
        mark = QStringLiteral("+");
    else if (key.startsWith(u"thumbdown") || key == u"dropvalue")
        mark = QStringLiteral("-");
    else if (key == u"questions")
        mark = QStringLiteral("?");
    else if (key == u"idea" || key == u"fyi")
        mark = QStringLiteral("i");
    QPixmap picture(iconSize, iconSize);
    // A new pixmap holds undefined pixels, so it is cleared before the painter starts; the corners
    // around the circle stay transparent.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette[index % int(std::size(palette))]);
    p.drawEllipse(QRectF(1, 1, iconSize - 2, iconSize - 2));
    p.setPen(Qt::white);
    p.setFont(pictureFont(mark.size() > 1 ? 9 : 14));
    p.drawText(QRectF(0, 0, iconSize, iconSize), Qt::AlignCenter, mark);
    return picture;
}

// A grade on a card coloured from green (A) to red (F).
QPixmap gradePicture(const QString& grade)
{
    static const QColor byLetter[] = {QColor(30, 140, 60), QColor(90, 160, 40), QColor(220, 170, 0),
                                      QColor(230, 110, 20), QColor(200, 40, 40)};
    // Counts from the lower-case a: b gives 1 and d gives 3, while f would give 5 and is held at
    // 4, the red card. An empty grade is red too.
    const int letter = grade.isEmpty() ? 4 : std::min(4, int(grade[0].unicode() - u'a'));
    QPixmap picture(40, 28);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(byLetter[letter < 4 ? letter : 4]);
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 27), 5, 5);
    p.setPen(Qt::white);
    p.setFont(pictureFont(15));
    p.drawText(QRectF(0, 0, 40, 28), Qt::AlignCenter, grade.toUpper());
    return picture;
}

// A shield with the team's code, its colour made from the code.
QPixmap teamBadge(const QString& code)
{
    const size_t hash = qHash(code);
    // The hue is the hash modulo 360, e.g. 725 gives 5; saturation and brightness are fixed, so
    // the white code stands out alike on each badge. Two codes can get the same hue.
    const QColor colour = QColor::fromHsv(int(hash % 360), 160, 150);
    QPixmap picture(44, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(2, 2);
    shield.lineTo(42, 2);
    shield.lineTo(42, 26);
    shield.quadTo(42, 40, 22, 46);
    shield.quadTo(2, 40, 2, 26);
    shield.closeSubpath();
    p.setPen(QPen(colour.darker(160), 2));
    p.setBrush(colour);
    p.drawPath(shield);
    p.setPen(Qt::white);
    p.setFont(pictureFont(12));
    p.drawText(QRectF(2, 6, 40, 26), Qt::AlignCenter, code.toUpper());
    return picture;
}

}  // namespace

void RegisterDetailPictures()
{
    // The running index picks the icon's colour and wraps round after six, so a key put in the
    // middle of the list changes the colours of those after it.
    int index = 0;
    for (const char* key : DetailPictureKeys::notesIcons)
        grid::GridPictures::Register(QLatin1String(key), notesIcon(index++, QLatin1String(key)));
    for (const char* grade : DetailPictureKeys::grades)
        grid::GridPictures::Register(QLatin1String(DetailPictureKeys::gradePrefix) + QLatin1String(grade),
                                     gradePicture(QLatin1String(grade)));
    for (const char* team : DetailPictureKeys::footballTeams)
        grid::GridPictures::Register(QLatin1String(team), teamBadge(QLatin1String(team)));
}
