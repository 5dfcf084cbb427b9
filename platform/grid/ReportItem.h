#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

#include <optional>

namespace grid {

// One cell of a report record: the value sorts and groups, the caption (when set) is shown in its
// place, else the value through the printf-like format.
struct ReportItem {
    rt::Variant value;
    std::optional<QString> caption;
    QString format;
    rt::Variant extra;  // a second value kept beside the item for the window's own use
    QString tooltip;    // the hint shown over the cell; none when empty
    // The number the caption shows, unrounded, and the runtime's Format pattern that shows it: a
    // spreadsheet cell of the item holds that number under that pattern. None: the display text.
    std::optional<double> shownNumber;
    QString shownPattern;

    QString DisplayText() const;
    // The caption is the number through the pattern, and the number and pattern are kept.
    void ShowNumber(double number, const QString& pattern);
};

// Applies a printf-like item format to a text: "%s" with the flags "-" (left-justify), "0" and
// "#" (no effect on text), a width and a ".precision" (the most characters kept); "%%" is a percent
// sign; everything else stands as it is. An empty format gives the text. "%0s " -> "12 ".
QString ApplyItemFormat(const QString& format, const QString& text);

}  // namespace grid
