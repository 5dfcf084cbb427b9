/*
 * Builds the About dialog in its constructor from the texts AboutPresenter loads, which are read
 * before any control is made. Positions are given in twips and converted to pixels by twips(), and
 * addLabel places the text labels. Controls carry object names, by which label() finds them again.
 */
#include "shell/frmAbout.h"

#include "shell/QtEditionPicture.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int twipsPerPixel = 15;

// Integer division drops the remainder: the dialog's 10920 by 6015 become 728 by 401 pixels, and a
// width of 1467 becomes 97.
QRect twips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

QLabel* addLabel(QWidget* owner, const QString& name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, owner);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Wrapping is set before heightForWidth is asked below, so the height counts the wrapped
    // lines.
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
    // Changing the flags hides a window already on screen, so it is done here, before the first
    // show.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, palette().color(QPalette::Midlight));
    setPalette(shade);
    setAutoFillBackground(true);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QRect picture = twips(0, 0, 4395, 5985);
    picIcon->setGeometry(picture);
    picIcon->setPixmap(EditionPicture(picture.size(), texts_.baseball));
    setWindowIcon(QIcon(EditionPicture(QSize(32, 32), texts_.baseball)));

    QLabel* who = addLabel(this, QStringLiteral("lblWho"), texts_.who, twips(5280, 360, 5175, 1080));
    QFont bold = who->font();
    bold.setPointSize(12);
    bold.setBold(true);
    who->setFont(bold);
    // Replaces the top alignment that addLabel sets, so this text is centred vertically too.
    who->setAlignment(Qt::AlignCenter);
    addLabel(this, QStringLiteral("lblVersion"), texts_.version, twips(5400, 2040, 4695, 225));
    addLabel(this, QStringLiteral("lblDatabase"), texts_.database, twips(5520, 2400, 4455, 255));
    addLabel(this, QStringLiteral("lblDbVersion"), texts_.dbVersion, twips(5520, 2760, 4455, 255));

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    const QRect ok = twips(8880, 5160, 1467, 345);
    // The button is 23 pixels high by design and grows downward when the style needs more; max
    // with 0 keeps it from shrinking.
    cmdOK->setGeometry(ok.adjusted(0, 0, 0, std::max(0, cmdOK->sizeHint().height() - ok.height())));
    cmdOK->setDefault(true);
    // Esc rejects the dialog: OK is the cancel button as well.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* frmAbout::label(const QString& name) const
{
    // The search covers every QLabel child, picIcon included, and gives null for an unknown name.
    return findChild<QLabel*>(name);
}
