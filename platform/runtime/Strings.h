#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace rt {

// Text functions with the runtime's rules: positions are 1-based, comparisons are binary (by
// character code) unless Compare::Text is asked for, Trim removes blanks (U+0020) only.
enum class Compare { Binary = 0, Text = 1 };

QString Mid(const QString& s, int start, int length = -1);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
int InStr(const QString& s, const QString& find, int start = 1, Compare compare = Compare::Binary);  // 0: none
QString Replace(const QString& s, const QString& find, const QString& with, int start = 1,
                int count = -1, Compare compare = Compare::Binary);
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);  // Windows-1252 letters included
QString LCase(const QString& s);
QChar UCaseChar(QChar c);         // UCase of one code unit, for comparing and hashing without copies
QStringList Split(const QString& s, const QString& delimiter);  // "" -> no pieces; "a  b" at " " -> a, "", b
int StrComp(const QString& a, const QString& b, Compare compare = Compare::Binary);  // -1, 0, 1
bool Like(const QString& s, const QString& pattern);  // ? * # [a-z] [!a-z], binary
QString Hex(int64_t value);

// Cells compare as numbers when both are numeric, else as text. Numbers order before texts so
// that the order is total and sorts stay stable.
int CompareNumbersElseText(const QString& a, const QString& b);

// The "ANSI code page" of the original platform, taken to be Windows-1252; unmappable -> '?'.
QByteArray ToAnsi(QStringView s);
void AppendAnsi(QByteArray& bytes, QStringView s);  // ToAnsi, appended
QString FromAnsi(const QByteArray& bytes);
int Asc(const QString& s);  // the ANSI code of the first character; "" -> error 5
QString Chr(int ansiCode);  // 0..255, else error 5

}  // namespace rt
