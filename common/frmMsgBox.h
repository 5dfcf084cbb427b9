#pragma once

#include "common/MsgBoxPresenter.h"
#include "common/MsgBoxWindow.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

// The program's message window: draws what its presenter lays out and feeds it the keys and clicks.
class frmMsgBox : public QDialog, private MsgBoxWindow {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* owner = nullptr);

    int16_t Display(const QString& prompt, int32_t style, const QString& title, const QString& helpFile = {},
                    int32_t helpContext = 0, int32_t icon = 0, bool autoHide = false);
    QString DisplayYahooDialog(const QString& title, const QString& message);
    QString DisplayPrinterDialog(const QString& title, bool& color);

    // The platform's standard box with the buttons and icon of a style; answers the result code.
    static int16_t SystemBox(QWidget* owner, const QString& prompt, int32_t style, const QString& title);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize MeasureMessage(const QString& text, int wrapWidth) override;
    int ScreenWidth() override;
    int MeasureCaption(const QString& caption) override;
    void ShowModal() override;
    int16_t SystemBox(const QString& prompt, int32_t style, const QString& title) override;

    int pixels(int twips) const;
    int twips(int pixels) const;
    QRect pixels(const QRect& twips) const;

    MsgBoxPresenter presenter_;
    QLabel* imgIcon_;
    QLabel* txtMessage_;
    std::array<QPushButton*, MsgBoxPresenter::ButtonSlots> cmdButton_;
};
