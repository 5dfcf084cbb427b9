#pragma once

#include "gridui/ToolTipStyle.h"

#include <QWidget>

// A frameless balloon: the rounded region in the balloon's colour or image, a 1 px dark-grey
// frame, the optional shadows and the text, placed beside the pointer as the balloon geometry
// says. Colours on the info-tip system colours come from the palette's tool-tip roles.
class QtBalloon : public QWidget {
    Q_OBJECT
public:
    QtBalloon();

    void ShowAt(const QString& text, const ToolTipStyle& style, const QPoint& cursor);
    // The text's size in the style's font, line breaks giving lines.
    static QSize TextSize(const QString& text, const TextStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    ToolTipStyle style_;
};
