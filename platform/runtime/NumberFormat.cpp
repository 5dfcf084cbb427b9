#include "platform/runtime/NumberFormat.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/DecimalForm.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt::detail {

namespace {

enum class Kind { Zero, Hash, Point, Comma, Percent, Exponent, Literal };

struct Token {
    Kind kind;
    QString text;          // Literal: the text; Exponent: "E" or "e"
    bool alwaysSign = false;  // Exponent: "E+" rather than "E-"
    int minDigits = 0;        // Exponent: its "0" placeholders
};

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

std::vector<QStringView> splitSections(QStringView pattern)
{
    std::vector<QStringView> sections;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'\\')
            ++i;
        else if (!quoted && c == u';') {
            sections.push_back(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.mid(start));
    return sections;
}

std::vector<Token> tokenize(QStringView section)
{
    std::vector<Token> tokens;
    auto literal = [&](QStringView text) {
        if (!tokens.empty() && tokens.back().kind == Kind::Literal)
            tokens.back().text += text;
        else
            tokens.push_back({Kind::Literal, text.toString()});
    };
    bool point = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'0')
            tokens.push_back({Kind::Zero, {}});
        else if (c == u'#')
            tokens.push_back({Kind::Hash, {}});
        else if (c == u'.' && !point) {
            tokens.push_back({Kind::Point, {}});
            point = true;
        } else if (c == u',')
            tokens.push_back({Kind::Comma, {}});
        else if (c == u'%')
            tokens.push_back({Kind::Percent, {}});
        else if ((c == u'E' || c == u'e') && i + 1 < section.size()
                 && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            Token t{Kind::Exponent, QString(c), section[i + 1] == u'+'};
            i += 2;
            while (i < section.size() && isPlaceholder(section[i])) {
                if (section[i] == u'0')
                    ++t.minDigits;
                ++i;
            }
            --i;
            tokens.push_back(std::move(t));
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                literal(section.mid(++i, 1));
        } else if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            literal(section.mid(i + 1, end - i - 1));
            i = end;
        } else {
            literal(section.mid(i, 1));
        }
    }
    return tokens;
}

struct Layout {
    int intPlaceholders = 0;
    int intMandatory = 0;   // from the leftmost integer "0" on
    int fracPlaceholders = 0;
    int fracMandatory = 0;  // up to the rightmost fraction "0"
    bool grouping = false;
    int scale = 0;          // thousands dropped by commas right of the last integer digit
    int percents = 0;
    bool exponent = false;
};

Layout analyse(const std::vector<Token>& tokens)
{
    Layout l;
    bool inFraction = false;
    bool afterExponent = false;
    int firstZero = -1;
    int commasSinceDigit = 0;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Kind::Zero:
        case Kind::Hash:
            if (afterExponent)
                break;
            if (inFraction) {
                ++l.fracPlaceholders;
                if (t.kind == Kind::Zero)
                    l.fracMandatory = l.fracPlaceholders;
            } else {
                if (t.kind == Kind::Zero && firstZero < 0)
                    firstZero = l.intPlaceholders;
                if (commasSinceDigit > 0 && l.intPlaceholders > 0)
                    l.grouping = true;
                commasSinceDigit = 0;
                ++l.intPlaceholders;
            }
            break;
        case Kind::Point: inFraction = true; break;
        case Kind::Comma:
            if (!inFraction && !afterExponent)
                ++commasSinceDigit;
            break;
        case Kind::Percent: ++l.percents; break;
        case Kind::Exponent:
            l.exponent = true;
            afterExponent = true;
            inFraction = true;
            break;
        case Kind::Literal: break;
        }
    }
    if (l.intPlaceholders > 0)
        l.scale = commasSinceDigit;
    l.intMandatory = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
    return l;
}

struct Rendered {
    QString text;
    bool nonZero = false;
};

Rendered render(const std::vector<Token>& tokens, const Layout& l, double magnitude)
{
    DecimalForm d = DecimalForm::of(magnitude);
    if (d.count > 0)
        d.exponent += 2 * l.percents - 3 * l.scale;
    int exponentValue = 0;
    if (l.exponent && d.count > 0) {
        const int intDigits = std::max(l.intPlaceholders, 1);
        exponentValue = d.exponent - intDigits;
        d.exponent = intDigits;
        d.roundTo(l.fracPlaceholders, Halves::AwayFromZero);
        exponentValue += d.exponent - intDigits;
        d.exponent = intDigits;
    } else {
        d.roundTo(l.fracPlaceholders, Halves::AwayFromZero);
    }

    QString integer;
    const int intLength = d.count > 0 ? std::max(d.exponent, 0) : 0;
    for (int i = intLength; i < l.intMandatory; ++i)
        integer += u'0';
    for (int power = intLength - 1; power >= 0; --power)
        integer += QChar(d.digitAt(power));
    int fracShown = l.fracMandatory;
    for (int k = l.fracPlaceholders; k > fracShown; --k)
        if (d.digitAt(-k) != '0') {
            fracShown = k;
            break;
        }

    QString out;
    const int len = int(integer.size());
    auto emitIntegerDigits = [&](int from, int to) {  // indexes into integer, [from, to)
        for (int i = from; i < to; ++i) {
            out += integer[i];
            const int power = len - 1 - i;
            if (l.grouping && power > 0 && power % 3 == 0)
                out += u',';
        }
    };
    bool integerDone = false;
    auto emitIntegerHere = [&] {
        if (!integerDone && l.intPlaceholders == 0)
            emitIntegerDigits(0, len);
        integerDone = true;
    };

    int intSeen = 0;
    int fracSeen = 0;
    bool inFraction = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Kind::Zero:
        case Kind::Hash:
            if (inFraction) {
                ++fracSeen;
                if (fracSeen <= fracShown)
                    out += QChar(d.digitAt(-fracSeen));
            } else {
                const int power = l.intPlaceholders - 1 - intSeen;
                const int index = len - 1 - power;
                if (intSeen == 0)
                    emitIntegerDigits(0, std::max(index + 1, 0));
                else if (index >= 0)
                    emitIntegerDigits(index, index + 1);
                ++intSeen;
            }
            break;
        case Kind::Point:
            emitIntegerHere();
            out += u'.';
            inFraction = true;
            break;
        case Kind::Comma: break;
        case Kind::Percent: out += u'%'; break;
        case Kind::Exponent: {
            emitIntegerHere();
            inFraction = true;
            out += t.text;
            if (exponentValue < 0)
                out += u'-';
            else if (t.alwaysSign)
                out += u'+';
            out += QString::number(std::abs(exponentValue)).rightJustified(t.minDigits, u'0');
            break;
        }
        case Kind::Literal: out += t.text; break;
        }
    }
    emitIntegerHere();
    return {out, d.count > 0};
}

}  // namespace

QString FormatNumber(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return NumberText(value);
    const std::vector<QStringView> sections = splitSections(pattern);
    QStringView section = sections[0];
    bool signInFront = value < 0;
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        section = sections[1];
        signInFront = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    if (section.isEmpty())
        return NumberText(value);
    const std::vector<Token> tokens = tokenize(section);
    const Rendered r = render(tokens, analyse(tokens), std::fabs(value));
    // A value that shows as zero gets no sign.
    return signInFront && r.nonZero ? u'-' + r.text : r.text;
}

}  // namespace rt::detail
