/*
 * A dialog that owns its presenter and serves as the presenter's window. The Display methods hand
 * over to the presenter, which can measure text and screen through the overrides here; ShowModal
 * then copies the finished layout onto the widgets and runs the dialog. Keys and clicks go back to
 * the presenter, and the dialog closes when it answers true. The presenter's sizes are in twips
 * and Qt's in pixels, so values are converted at this border.
 */
#include "common/frmMsgBox.h"

#include "common/Shared.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// Stands for "no limit", both as the size of the measuring rectangle and as the screen width when
// there is no screen.
constexpr int unbounded = 1 << 20;

struct IconPicture {
    int32_t code;
    QStyle::StandardPixmap picture;
    QMessageBox::Icon systemIcon;
};

constexpr std::array<IconPicture, 4> iconPictures{{
    {16, QStyle::SP_MessageBoxCritical, QMessageBox::Critical},
    {32, QStyle::SP_MessageBoxQuestion, QMessageBox::Question},
    {48, QStyle::SP_MessageBoxWarning, QMessageBox::Warning},
    {64, QStyle::SP_MessageBoxInformation, QMessageBox::Information},
}};

// Answers null for a code outside the table, which callers take as a box without an icon.
const IconPicture* findIcon(int32_t code)
{
    auto it =
        std::find_if(iconPictures.begin(), iconPictures.end(), [code](const IconPicture& p) { return p.code == code; });
    return it == iconPictures.end() ? nullptr : &*it;
}

QFont messageFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    return font;
}

}  // namespace

frmMsgBox::frmMsgBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      presenter_(*this),
      imgIcon_(new QLabel(this)),
      txtMessage_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmMsgBox"));
    setModal(true);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    txtMessage_->setObjectName(QStringLiteral("txtMessage"));
    txtMessage_->setFont(messageFont());
    txtMessage_->setTextFormat(Qt::PlainText);
    txtMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < MsgBoxPresenter::ButtonSlots; ++i) {
        QPushButton* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        button->setFont(messageFont());
        // Enter and Esc are the box's own keys, not the focused button's.
        button->setAutoDefault(false);
        // The slot number is captured by value, so each button reports its own. When PressButton
        // answers false the box stays open.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (presenter_.PressButton(i))
                accept();
        });
        cmdButton_[i] = button;
    }
}

int frmMsgBox::pixels(int twips) const
{
    // An inch has 1440 twips, so at 96 dots per inch a pixel is 15 twips and 150 twips are 10
    // pixels. Adding 0.5 before the cut rounds to the nearest pixel for values that aren't
    // negative.
    return int(twips * logicalDpiX() / 1440.0 + 0.5);
}

int frmMsgBox::twips(int pixels) const
{
    return int(pixels * 1440.0 / logicalDpiX() + 0.5);
}

QRect frmMsgBox::pixels(const QRect& r) const
{
    return {pixels(r.left()), pixels(r.top()), pixels(r.width()), pixels(r.height())};
}

int16_t frmMsgBox::Display(const QString& prompt, int32_t style, const QString& title, const QString& helpFile,
                           int32_t helpContext, int32_t icon, bool autoHide)
{
    return presenter_.Display(prompt, style, title, helpFile, helpContext, icon, autoHide);
}

QString frmMsgBox::DisplayYahooDialog(const QString& title, const QString& message)
{
    return presenter_.DisplayYahooDialog(title, message);
}

QString frmMsgBox::DisplayPrinterDialog(const QString& title, bool& color)
{
    return presenter_.DisplayPrinterDialog(title, color);
}

QSize frmMsgBox::MeasureMessage(const QString& text, int wrapWidth)
{
    // The label's own font is used, so the measured text takes the room it will have on screen. A
    // wrapWidth of 0 means no wrapping; otherwise the given width is answered unchanged and only
    // the height is measured.
    const QFontMetrics metrics(txtMessage_->font());
    const int flags = Qt::AlignLeft | Qt::TextExpandTabs | (wrapWidth ? Qt::TextWordWrap : 0);
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, wrapWidth ? pixels(wrapWidth) : unbounded, unbounded), flags, text);
    return {wrapWidth ? wrapWidth : twips(bounds.width()), twips(bounds.height())};
}

int frmMsgBox::MeasureCaption(const QString& caption)
{
    // Title bars draw their caption bold, and keep about 150 pixels for the icon and buttons.
    QFont bold = font();
    bold.setBold(true);
    // The sum is in pixels before conversion: a caption 80 pixels wide gives 80 * 5 / 4 + 150 =
    // 250, or 3750 twips at 96 dots per inch.
    return twips(QFontMetrics(bold).horizontalAdvance(caption) * 5 / 4 + 150);
}

int frmMsgBox::ScreenWidth()
{
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    return shown ? twips(shown->geometry().width()) : unbounded;
}

void frmMsgBox::ShowModal()
{
    setWindowTitle(presenter_.Caption());
    const IconPicture* icon = findIcon(presenter_.Icon());
    imgIcon_->setVisible(icon != nullptr);
    if (icon) {
        const QRect place = pixels(presenter_.IconPlace());
        imgIcon_->setGeometry(place);
        imgIcon_->setPixmap(style()->standardIcon(icon->picture, nullptr, this).pixmap(place.size()));
    }
    txtMessage_->setWordWrap(presenter_.MessageWordWrap());
    txtMessage_->setText(presenter_.Message());
    txtMessage_->setGeometry(pixels(presenter_.MessagePlace()));
    for (int i = 0; i < MsgBoxPresenter::ButtonSlots; ++i) {
        const MsgBoxPresenter::Button& b = presenter_.ButtonAt(i);
        cmdButton_[i]->setText(b.caption);
        cmdButton_[i]->setGeometry(pixels(b.place));
        cmdButton_[i]->setVisible(b.visible);
    }
    // A negative default button falls back to slot 0, which keeps the array index valid.
    const int first = std::max(presenter_.DefaultButton(), 0);
    cmdButton_[first]->setFocus();
    setFixedSize(pixels(presenter_.FormSize().width()), pixels(presenter_.FormSize().height()));
    // Blocks until the dialog closes. Its result isn't used, because the answer is what the
    // presenter returns from its Display methods.
    exec();
}

void frmMsgBox::keyPressEvent(QKeyEvent* event)
{
    bool pressed = false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressed = presenter_.EnterKey();
        break;
    case Qt::Key_Escape:
        // Handled here so that QDialog doesn't close the box on Esc by itself; the presenter may
        // refuse.
        pressed = presenter_.EscapeKey();
        break;
    default:
        // Qt's key codes for letters are the capitals, as the box expects.
        if (event->key() >= 0x20 && event->key() <= 0xff) {
            pressed = presenter_.KeyPress(QChar(event->key()));
            break;
        }
        QDialog::keyPressEvent(event);
        return;
    }
    if (pressed)
        accept();
}

int16_t frmMsgBox::SystemBox(const QString& prompt, int32_t style, const QString& title)
{
    return SystemBox(parentWidget(), prompt, style, title);
}

int16_t frmMsgBox::SystemBox(QWidget* owner, const QString& prompt, int32_t style, const QString& title)
{
    // The mask keeps the bits that hold the icon code: style 52 gives 48, the warning picture, and
    // style 4 gives 0, no icon.
    const IconPicture* icon = findIcon(style & 0x70);
    QMessageBox box(icon ? icon->systemIcon : QMessageBox::NoIcon, title.isEmpty() ? Shared::ProgramTitle : title,
                    prompt, QMessageBox::NoButton, owner);
    const QStringList captions = MsgBoxPresenter::ButtonCaptions(style);
    // The reject role lets Esc and the close button stand for Cancel where the style has one.
    for (const QString& caption : captions)
        box.addButton(caption, caption == QLatin1String("Cancel") ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    // The code is found from the clicked button's caption, so the captions must be ones that
    // ResultCode knows. Without a clicked button the answer is 0.
    return clicked ? MsgBoxPresenter::ResultCode(clicked->text()) : 0;
}
