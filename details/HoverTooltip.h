#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The explanation tooltip of a baseball pane's grid: it follows the pointer from cell to cell and
// shows the cell's title, a rule of hyphens and the explanation.
class HoverTooltip {
public:
    struct Explanation {
        QString title;
        QString text;  // empty: the cell has none
    };
    using Explain = std::function<Explanation(int row, int col)>;
    using Show = std::function<void(const QString& text)>;

    explicit HoverTooltip(Explain explain) : explain_(std::move(explain)) {}

    // Where the tooltip text goes (the grid view's tooltip).
    void SetShow(Show show) { show_ = std::move(show); }
    // The pointer is over the cell (column -1 or a negative row: outside the cells).
    void MouseMove(int row, int col);
    const QString& Text() const { return text_; }

    // The title, CR LF, 32 hyphens, CR LF and the explanation wrapped at 70 characters.
    static QString Compose(const QString& title, const QString& explanation);

private:
    Explain explain_;
    Show show_;
    QString text_;
    int16_t lastTipRow_ = 0;
    int16_t lastTipCol_ = 0;
};
