#include "shell/frmAbout.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int twipsPerPixel = 15;

QRect twips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

// The edition's large picture: a ball of the sport on a white ground.
QPixmap editionPicture(QSize size, bool baseball)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 - 20);
    const double r = size.width() * 0.36;
    if (baseball) {
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.setBrush(QColor(250, 248, 240));
        p.drawEllipse(centre, r, r);
        p.setPen(QPen(QColor(200, 30, 40), 3));
        p.setBrush(Qt::NoBrush);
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
    QFont font(QStringLiteral("Sans Serif"), 16, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(40, 60, 110));
    p.drawText(QRectF(0, centre.y() + r + 10, size.width(), 40), Qt::AlignCenter, QStringLiteral("Quorvantel"));
    return picture;
}

QLabel* addLabel(QWidget* owner, const QString& name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, owner);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // The design height, or the height this platform's font needs.
    place.setHeight(std::max(place.height(), label->heightForWidth(place.width())));
    label->setGeometry(place);
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner), texts_(AboutPresenter::Load())
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(texts_.caption);
    setFixedSize(twips(0, 0, 10920, 6015).size());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, palette().color(QPalette::Midlight));
    setPalette(shade);
    setAutoFillBackground(true);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QRect picture = twips(0, 0, 4395, 5985);
    picIcon->setGeometry(picture);
    picIcon->setPixmap(editionPicture(picture.size(), texts_.baseball));
    setWindowIcon(QIcon(editionPicture(QSize(32, 32), texts_.baseball)));

    QLabel* who = addLabel(this, QStringLiteral("lblWho"), texts_.who, twips(5280, 360, 5175, 1080));
    QFont bold = who->font();
    bold.setPointSize(12);
    bold.setBold(true);
    who->setFont(bold);
    who->setAlignment(Qt::AlignCenter);
    addLabel(this, QStringLiteral("lblVersion"), texts_.version, twips(5400, 2040, 4695, 225));
    addLabel(this, QStringLiteral("lblDatabase"), texts_.database, twips(5520, 2400, 4455, 255));
    addLabel(this, QStringLiteral("lblDbVersion"), texts_.dbVersion, twips(5520, 2760, 4455, 255));

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    const QRect ok = twips(8880, 5160, 1467, 345);
    cmdOK->setGeometry(ok.adjusted(0, 0, 0, std::max(0, cmdOK->sizeHint().height() - ok.height())));
    cmdOK->setDefault(true);
    // Esc rejects the dialog: OK is the cancel button as well.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* frmAbout::label(const QString& name) const
{
    return findChild<QLabel*>(name);
}
