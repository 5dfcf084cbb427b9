#pragma once

#include <QMarginsF>

class QPrinter;

namespace grid {

// The page margins, in points, that keep what is printed on the part of the paper a printer
// prints: the margins asked for, each side at least Qt's default page margin for the printer (what
// a new printer of its kind starts with: 10 points for a PDF file) and its printable area's edge.
QMarginsF PrintableMargins(const QPrinter& printer, const QMarginsF& asked);

}  // namespace grid
