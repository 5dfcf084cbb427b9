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

    QString DisplayText() const;
};

// Applies a printf-like item format to a text: "%s" with the flags "-" (left-justify), "0" and
// "#" (no effect on text), a width and a ".precision" (the most characters kept); "%%" is a percent
// sign; everything else stands as it is. An empty format gives the text. "%0s " -> "12 ".
QString ApplyItemFormat(const QString& format, const QString& text);

}  // namespace grid
