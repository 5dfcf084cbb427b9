#pragma once

#include <QString>

#include <cstdint>

// Conversions between position codes, board labels and player types, plus a few text helpers.
// Comparisons are exact (case-sensitive). Functions that differ by edition read the edition
// the program runs as.
namespace Converters {

QString PositionCodeFromLabel(const QString& label);
QString PositionLabel(const QString& position);
QString PlayerTypeLabel(const QString& position);
int16_t PlayerTypeFromPosition(const QString& position);
QString PositionFromPlayerType(int16_t playerType);
QString PositionLongName(const QString& position);
bool IsDefensivePosition(const QString& position);
bool IsNonDefensivePosition(const QString& position);
QString LetterGrade(const QString& position, double ratio);
bool IsNotesColumn(const QString& columnName);
// Breaks the text into lines of about width characters at blanks; width 0 raises error 11.
QString WrapText(const QString& text, int16_t width);

}  // namespace Converters
