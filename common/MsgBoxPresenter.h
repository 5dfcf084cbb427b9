#pragma once

#include "common/MsgBoxWindow.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The logic of the program's message box: the button set of a style, the icon, the layout in twips,
// the first-letter, Enter and Esc keys and the result code. The window draws what it holds.
class MsgBoxPresenter {
public:
    struct Button {
        QString caption;
        bool visible = false;
        QRect place;
    };
    static constexpr int ButtonSlots = 4;

    explicit MsgBoxPresenter(MsgBoxWindow& window);

    // Returns the result code 1..7, or 0 when the box was closed by its close button.
    int16_t Display(const QString& prompt, int32_t style, const QString& title, const QString& helpFile,
                    int32_t helpContext, int32_t icon, bool autoHide);
    // The special dialogs return the pressed button's caption, empty when the box was closed.
    QString DisplayYahooDialog(const QString& title, const QString& message);
    QString DisplayPrinterDialog(const QString& title, bool& color);

    // Input while the box is shown; each answers whether it pressed a button, which ends the box.
    bool PressButton(int index);
    bool KeyPress(QChar key);
    bool EnterKey();
    bool EscapeKey();

    // The captions of a style's buttons and the result code of a caption (0 for other captions).
    static QStringList ButtonCaptions(int32_t style);
    static int16_t ResultCode(const QString& caption);

    void ArrangeControls();

    const QString& Caption() const { return caption_; }
    int32_t Icon() const { return icon_; }  // 16, 32, 48, 64, or 0 for none
    QRect IconPlace() const { return iconPlace_; }
    const QString& Message() const { return message_; }
    QRect MessagePlace() const { return messagePlace_; }
    bool MessageWordWrap() const { return wordWrap_; }
    const Button& ButtonAt(int index) const { return buttons_[index]; }
    int DefaultButton() const { return defaultButton_; }  // -1 for none
    int CancelButton() const { return cancelButton_; }
    QSize FormSize() const { return formSize_; }
    int16_t Result() const { return result_; }
    const QString& PressedCaption() const { return pressedCaption_; }

private:
    void reset();
    void setButtons(const QStringList& captions);
    void setIcon(int32_t icon);
    void setMessage(const QString& text);
    QString showSpecial(const QString& title, const QString& message, const QStringList& captions);

    MsgBoxWindow& window_;
    QString caption_;
    int32_t icon_ = 0;
    QRect iconPlace_;
    QString message_;
    QRect messagePlace_;
    bool wordWrap_ = false;
    std::array<Button, ButtonSlots> buttons_;
    int shownButtons_ = 0;
    int defaultButton_ = -1;
    int cancelButton_ = -1;
    bool special_ = false;
    QSize formSize_;
    int16_t result_ = 0;
    QString pressedCaption_;
};
