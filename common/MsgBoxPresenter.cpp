/*
 * Turns a style, an icon and a text into a laid-out message box and an answer. Display and the
 * special dialogs reset the state, fill in the buttons, icon and message, call ArrangeControls and
 * then block in the window's ShowModal. Input during that call ends in PressButton, which records
 * the caption and the code that are returned once ShowModal comes back. Layout depends on the
 * icon, message, caption and button count, so these have to be set before ArrangeControls runs.
 */
#include "common/MsgBoxPresenter.h"

#include "common/Shared.h"
#include "platform/runtime/Convert.h"

#include <algorithm>
#include <exception>

namespace {

// Design places of the form, in twips.
constexpr QRect iconDesign{240, 120, 480, 480};
constexpr int messageLeft = 270;
constexpr int messageTop = 240;
constexpr std::array<int, MsgBoxPresenter::ButtonSlots> buttonLefts{120, 1680, 3240, 4800};
constexpr int buttonTop = 840;
constexpr int buttonWidth = 1500;
constexpr int buttonHeight = 375;
constexpr int gap = 225;
constexpr int rightMargin = 240;

struct ButtonSet {
    std::array<const char*, 3> captions;
    int defaultButton;
    int cancelButton;
};

// Indexed by style AND 7; 6 and 7 name no set of their own and show OK alone.
constexpr std::array<ButtonSet, 8> buttonSets{{
    {{"OK"}, 0, -1},
    {{"OK", "Cancel"}, 0, 1},
    {{"Abort", "Retry", "Ignore"}, 0, 2},
    {{"Yes", "No", "Cancel"}, 0, 2},
    {{"Yes", "No"}, 0, 1},
    {{"Retry", "Cancel"}, 0, 1},
    {{"OK"}, 0, -1},
    {{"OK"}, 0, -1},
}};

struct ResultOfCaption {
    const char* caption;
    int16_t code;
};

constexpr std::array<ResultOfCaption, 7> resultCodes{{
    {"OK", 1}, {"Cancel", 2}, {"Abort", 3}, {"Retry", 4}, {"Ignore", 5}, {"Yes", 6}, {"No", 7},
}};

constexpr std::array<int32_t, 4> iconCodes{16, 32, 48, 64};
constexpr int32_t questionIcon = 32;

const QString printerQuestion = QStringLiteral("Would you like to print in Landscape or Portrait Mode?");

}  // namespace

MsgBoxPresenter::MsgBoxPresenter(MsgBoxWindow& window) : window_(window)
{
    reset();
}

QStringList MsgBoxPresenter::ButtonCaptions(int32_t style)
{
    QStringList captions;
    // Only the low three bits of the style count, so no value can index past the eight sets: 36
    // AND 7 is 4, which gives Yes and No. Slots a set leaves unfilled are null and are skipped.
    for (const char* caption : buttonSets[style & 7].captions)
        if (caption)
            captions << QString::fromLatin1(caption);
    return captions;
}

// Captions must match exactly, case included. "Landscape" is not in the table and gives 0, which
// is why the special dialogs answer with the caption instead of the code.
int16_t MsgBoxPresenter::ResultCode(const QString& caption)
{
    for (const ResultOfCaption& r : resultCodes)
        if (caption == QLatin1String(r.caption))
            return r.code;
    return 0;
}

// Clears what an earlier box left behind. Code 0 and an empty caption are the answers of a box
// closed without a button. The button places must return to the design row, because
// ArrangeControls shifts them from where they stand and the shifts would otherwise add up.
void MsgBoxPresenter::reset()
{
    result_ = 0;
    pressedCaption_.clear();
    special_ = false;
    defaultButton_ = -1;
    cancelButton_ = -1;
    iconPlace_ = iconDesign;
    wordWrap_ = false;
    for (int i = 0; i < ButtonSlots; ++i)
        buttons_[i] = {QStringLiteral("Button"), false, QRect(buttonLefts[i], buttonTop, buttonWidth, buttonHeight)};
}

// Takes at most ButtonSlots captions, since the count kept here later bounds the loops over the
// button array.
void MsgBoxPresenter::setButtons(const QStringList& captions)
{
    shownButtons_ = int(captions.size());
    for (int i = 0; i < ButtonSlots; ++i) {
        buttons_[i].visible = i < shownButtons_;
        if (buttons_[i].visible)
            buttons_[i].caption = captions[i];
    }
}

void MsgBoxPresenter::setIcon(int32_t icon)
{
    // A code outside the four known ones becomes 0, which the layout treats as no icon.
    icon_ = std::find(iconCodes.begin(), iconCodes.end(), icon) != iconCodes.end() ? icon : 0;
}

void MsgBoxPresenter::setMessage(const QString& text)
{
    message_ = text;
    wordWrap_ = false;
    // Width 0 asks for the natural size. The left edge is that of a box without an icon;
    // ArrangeControls moves it when there is one.
    messagePlace_ = QRect(QPoint(messageLeft, messageTop), window_.MeasureMessage(text, 0));
}

int16_t MsgBoxPresenter::Display(const QString& prompt, int32_t style, const QString& title,
                                 const QString&, int32_t, int32_t icon, bool)
{
    try {
        reset();
        const ButtonSet& set = buttonSets[style & 7];
        setButtons(ButtonCaptions(style));
        defaultButton_ = set.defaultButton;
        // The index of the button Esc presses, so Esc in style 4 answers No (7) and in style 2
        // Ignore (5). Style 0 has -1, and there Esc presses nothing.
        cancelButton_ = set.cancelButton;
        setIcon(icon);
        caption_ = title.isEmpty() ? Shared::ProgramTitle : title;
        setMessage(prompt);
        ArrangeControls();
        window_.ShowModal();
        return result_;
    } catch (const std::exception& e) {
        // A standard exception from the layout or the window is shown first; the prompt itself is
        // then put in the platform's box, so the caller still gets an answer to it.
        window_.SystemBox(QString::fromUtf8(e.what()), 0, Shared::ProgramTitle);
    }
    return window_.SystemBox(prompt, style, title);
}

// The default and cancel indexes stay at -1 after reset, so Enter and Esc press nothing in these
// dialogs. The special mark has to be set after reset, which clears it, and before the layout,
// which reads it for the extra space above the buttons.
QString MsgBoxPresenter::showSpecial(const QString& title, const QString& message, const QStringList& captions)
{
    reset();
    caption_ = title;
    setButtons(captions);
    special_ = true;
    setMessage(message);
    setIcon(questionIcon);
    ArrangeControls();
    window_.ShowModal();
    return pressedCaption_;
}

QString MsgBoxPresenter::DisplayYahooDialog(const QString& title, const QString& message)
{
    return showSpecial(title, message,
                       {QStringLiteral("Get JAVA"), QStringLiteral("Start YAHOO!"), QStringLiteral("Cancel")});
}

QString MsgBoxPresenter::DisplayPrinterDialog(const QString& title, bool& color)
{
    QString pressed = showSpecial(title, printerQuestion,
                                  {QStringLiteral("Landscape"), QStringLiteral("Portrait"), QStringLiteral("Cancel")});
    // The colour box is never shown, so the answer is always the ticked design state.
    color = true;
    return pressed;
}

void MsgBoxPresenter::ArrangeControls()
{
    int totalWidth = 0;
    // Halves the text width until the message and its right margin fit. Without an icon, a text
    // 20000 wide on a screen of 15360 needs 270 + 20000 + 240 = 20510; wrapped at 10000 it needs
    // 10510 and the loop ends.
    for (;;) {
        if (icon_) {
            // With an icon the text starts at 240 + 480 + 225 = 945. This has to come before the
            // fit test, which counts from the left edge.
            messagePlace_.moveLeft(iconPlace_.left() + iconPlace_.width() + gap);
            totalWidth = messagePlace_.width() + gap + iconPlace_.width();
        } else {
            totalWidth = messagePlace_.width();
        }
        // The whole box fits the screen, its margins beside the message included.
        if (messagePlace_.left() + messagePlace_.width() + rightMargin <= window_.ScreenWidth())
            break;
        int halved = int(rt::RoundHalfEven(messagePlace_.width() / 2.0));
        // An icon wider than the screen would never fit; stop once the text cannot get narrower.
        if (halved == messagePlace_.width())
            break;
        wordWrap_ = true;
        messagePlace_.setSize(window_.MeasureMessage(message_, halved));
    }

    const int rowWidth = (buttons_[0].place.width() - gap) * shownButtons_ + gap;
    const int belowMessage = messagePlace_.top() + messagePlace_.height() + 200 + (special_ ? 200 : 0);
    // A text wider than the row moves the buttons right and down. For a total of 5000 and two
    // buttons the row counts as 1275 * 2 + 225 = 2775, the offset is 1112, and the buttons go from
    // 120 and 1680 to 1232 and 2792.
    if (totalWidth > rowWidth) {
        const int offset = (totalWidth - rowWidth) / 2;
        for (int i = 0; i < shownButtons_; ++i)
            buttons_[i].place.moveTo(buttons_[i].place.left() + offset, belowMessage);
    } else if (messagePlace_.top() + messagePlace_.height() > buttonTop) {
        // A narrow message of several lines would reach into the buttons: they move below it.
        for (int i = 0; i < shownButtons_; ++i)
            buttons_[i].place.moveTop(belowMessage);
    }

    // With no button shown, the first slot stands in, which keeps the index from becoming -1. The
    // edges are summed from left and width because QRect::right() is one less than that sum.
    const QRect& last = buttons_[std::max(shownButtons_, 1) - 1].place;
    const int16_t right = Shared::MaxInt(rt::CInt(double(messagePlace_.left() + messagePlace_.width())),
                                         rt::CInt(double(last.left() + last.width())));
    // In the example of 5000 the message ends at 5270 and the last button at 4292, so the form is
    // 5270 + 240 = 5510 wide.
    formSize_ = QSize(right + rightMargin, buttons_[0].place.top() + buttons_[0].place.height() + 500);
    // A box narrower than its caption widens, its buttons staying in the middle.
    const int captionWidth = window_.MeasureCaption(caption_);
    if (formSize_.width() < captionWidth) {
        // For a caption of 6000 over a form of 5510 the buttons move right by 245; the icon and
        // the message stay where they are.
        const int offset = (captionWidth - formSize_.width()) / 2;
        for (int i = 0; i < shownButtons_; ++i)
            buttons_[i].place.translate(offset, 0);
        formSize_.setWidth(captionWidth);
    }
}

bool MsgBoxPresenter::PressButton(int index)
{
    // The index may be -1 when Enter or Esc has no button to press, and a hidden slot must not
    // answer, so both are turned away before anything is recorded.
    if (index < 0 || index >= ButtonSlots || !buttons_[index].visible)
        return false;
    pressedCaption_ = buttons_[index].caption;
    result_ = ResultCode(pressedCaption_);
    return true;
}

bool MsgBoxPresenter::KeyPress(QChar key)
{
    // Case counts: "Y" presses Yes and "y" does not. Where two visible captions share a first
    // letter, the leftmost wins.
    for (int i = 0; i < ButtonSlots; ++i)
        if (buttons_[i].visible && buttons_[i].caption.startsWith(key, Qt::CaseSensitive))
            return PressButton(i);
    return false;
}

bool MsgBoxPresenter::EnterKey()
{
    return PressButton(defaultButton_);
}

bool MsgBoxPresenter::EscapeKey()
{
    return PressButton(cancelButton_);
}
