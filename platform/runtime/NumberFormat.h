#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace rt::detail {

// The number half of Format, compiled once per pattern: up to four ";" sections (positive,
// negative, zero, Null) of digit placeholders, point, grouping, scaling, percent, exponent, literals.
class NumberPattern {
public:
    explicit NumberPattern(QStringView pattern);
    QString format(double value) const;

    enum class Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal };
    struct Token {
        Kind kind;
        QString text;             // Literal: the text; Exponent: "E" or "e"
        bool alwaysSign = false;  // Exponent: "E+" rather than "E-"
        int minDigits = 0;        // Exponent: its "0" placeholders
    };
    struct Section {
        bool empty = true;  // an empty section falls back to another one
        std::vector<Token> tokens;
        int intPlaceholders = 0;
        int intMandatory = 0;  // from the leftmost integer "0" on
        int fracPlaceholders = 0;
        int fracMandatory = 0;  // up to the rightmost fraction "0"
        bool grouping = false;
        int scale = 0;  // thousands dropped by commas right of the last integer digit
        int percents = 0;
        bool exponent = false;
    };

private:
    std::vector<Section> sections_;
};

}  // namespace rt::detail
