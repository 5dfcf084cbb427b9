#include "platform/gridview/CellTextPainter.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QStaticText>

namespace grid {

namespace {

struct KeptTextKey {
    QString text;
    QFont font;
    bool operator==(const KeptTextKey& other) const { return text == other.text && font == other.font; }
};

size_t qHash(const KeptTextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font);
}

// More than a screen of cells in every open grid; past it the texts are laid out anew.
constexpr qsizetype keptTextsLimit = 20000;

QHash<KeptTextKey, QStaticText>& keptTexts()
{
    static QHash<KeptTextKey, QStaticText> texts;
    return texts;
}

bool onScreenDevice(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return false;
    const int type = device->devType();
    return type == QInternal::Widget || type == QInternal::Pixmap || type == QInternal::Image;
}

// Control characters are the ones drawText's single line turns into spaces or tab stops.
bool plainLine(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20)
            return false;
    return true;
}

const QStaticText& laidOut(const QString& text, const QFont& font)
{
    QHash<KeptTextKey, QStaticText>& texts = keptTexts();
    KeptTextKey key{text, font};
    auto kept = texts.constFind(key);
    if (kept != texts.constEnd())
        return *kept;
    if (texts.size() >= keptTextsLimit)
        texts.clear();
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    line.prepare(QTransform(), font);
    return *texts.insert(std::move(key), std::move(line));
}

// On paper and in print files each letter stays a glyph of its own: a ligature ("fi" as one
// glyph) reads back from the file as its ligature character, so a search for the word fails.
void drawPrintedText(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    const QFont font = painter.font();
    QFont letters = font;
    letters.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    painter.setFont(letters);
    painter.drawText(rect, flags, text);
    painter.setFont(font);
}

}  // namespace

void DrawCellText(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!onScreenDevice(painter)) {
        drawPrintedText(painter, rect, flags, text);
        return;
    }
    if ((flags & Qt::TextWordWrap) || painter.layoutDirection() == Qt::RightToLeft || !plainLine(text)) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QStaticText& line = laidOut(text, painter.font());
    const QSizeF size = line.size();
    // Placed and clipped as drawText places and clips a single line in its rectangle.
    const QRectF r(rect);
    qreal x = r.x(), y = r.y();
    if (flags & Qt::AlignBottom)
        y += r.height() - size.height();
    else if (flags & Qt::AlignVCenter)
        y += (r.height() - size.height()) / 2;
    if (flags & Qt::AlignRight)
        x += r.width() - size.width();
    else if (flags & Qt::AlignHCenter)
        x += (r.width() - size.width()) / 2;
    const bool clip = !(flags & Qt::TextDontClip) && !r.contains(QRectF(QPointF(x, y), size));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.drawStaticText(QPointF(x, y), line);
    if (clip)
        painter.restore();
}

}  // namespace grid
