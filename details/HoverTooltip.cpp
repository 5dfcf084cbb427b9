/*
 * Reacts to the pointer entering a new cell by asking for its explanation, composing the text and
 * handing it to the view.
 */
#include "details/HoverTooltip.h"

#include "common/ProgramOptions.h"
#include "league/Converters.h"

#include <exception>

namespace {

constexpr int16_t wrapWidth = 70;
constexpr int ruleLength = 32;

}  // namespace

void HoverTooltip::MouseMove(int row, int col)
{
    if (col == -1 || row < 0 || (row == lastTipRow_ && col == lastTipCol_))
        return;
    // Remembered before the option is tested, so switching tooltips on shows nothing until the
    // pointer reaches another cell.
    lastTipRow_ = int16_t(row);
    lastTipCol_ = int16_t(col);
    if (!gShowTooltips)
        return;
    // A tooltip is a courtesy: anything failing here leaves the one shown.
    try {
        const Explanation explanation = explain_(row, col);
        // An empty text is still passed on, which replaces the previous cell's tooltip.
        text_ = explanation.text.isEmpty() ? QString() : Compose(explanation.title, explanation.text);
        if (show_)
            show_(text_);
    } catch (const std::exception&) {
    }
}

QString HoverTooltip::Compose(const QString& title, const QString& explanation)
{
    return title + QStringLiteral("\r\n") + QString(ruleLength, u'-') + QStringLiteral("\r\n") +
           Converters::WrapText(explanation, wrapWidth);
}
