/*
 * Compiles a number pattern into sections and writes values through them. The constructor splits
 * the pattern at its semicolons, tokenize() turns each section into tokens, and compile() counts
 * what render() must know before it writes the first character, such as mandatory digits, grouping
 * and scale. format() picks a section by the sign of the value and hands render() the magnitude.
 * There the value is scaled and rounded as decimal digits first, and then the tokens are walked in
 * order to place those digits. Formatting leaves the compiled pattern unchanged.
 */
#include "platform/runtime/NumberFormat.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/DecimalForm.h"
#include "platform/runtime/PatternLiterals.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace rt::detail {

namespace {

using Kind = NumberPattern::Kind;
using Token = NumberPattern::Token;
using Section = NumberPattern::Section;

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

std::vector<Token> tokenize(QStringView section)
{
    std::vector<Token> tokens;
    // The first point separates the fraction; a further one falls through to literal text.
    bool point = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        QStringView escaped;
        if (const qsizetype taken = EscapedLiteral(section, i, &escaped)) {
            AppendLiteral(tokens, escaped);
            i += taken - 1;
        } else if (c == u'0')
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
            // Only the zeros set the minimum width, so "E+00" writes at least two exponent digits;
            // a "#" is consumed without effect.
            for (i += 2; i < section.size() && isPlaceholder(section[i]); ++i)
                t.minDigits += section[i] == u'0';
            // Steps back onto the last character taken, since the outer loop moves on by one.
            --i;
            tokens.push_back(std::move(t));
        } else {
            AppendLiteral(tokens, section.mid(i, 1));
        }
    }
    return tokens;
}

Section compile(QStringView text)
{
    Section s;
    s.empty = text.isEmpty();
    s.tokens = tokenize(text);
    bool inFraction = false;
    bool afterExponent = false;
    int firstZero = -1;
    int commasSinceDigit = 0;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Kind::Zero:
        case Kind::Hash:
            if (afterExponent)
                break;
            if (inFraction) {
                ++s.fracPlaceholders;
                // Holds the position of the last "0" so far: "0.0#0" makes three decimals
                // mandatory, "0.0#" just one.
                if (t.kind == Kind::Zero)
                    s.fracMandatory = s.fracPlaceholders;
            } else {
                if (t.kind == Kind::Zero && firstZero < 0)
                    firstZero = s.intPlaceholders;
                // A comma groups when it stands between integer placeholders; commas that no
                // integer placeholder follows become the scale after the loop. "#,##0," does both.
                if (commasSinceDigit > 0 && s.intPlaceholders > 0)
                    s.grouping = true;
                commasSinceDigit = 0;
                ++s.intPlaceholders;
            }
            break;
        case Kind::Point: inFraction = true; break;
        case Kind::Comma:
            if (!inFraction && !afterExponent)
                ++commasSinceDigit;
            break;
        case Kind::Percent: ++s.percents; break;
        case Kind::Exponent:
            s.exponent = true;
            afterExponent = true;
            inFraction = true;
            break;
        case Kind::Literal: break;
        }
    }
    if (s.intPlaceholders > 0)
        s.scale = commasSinceDigit;
    // From the leftmost "0" on, each integer placeholder is mandatory: "#0##" has firstZero 1 out
    // of 4, so at least three digits show.
    s.intMandatory = firstZero < 0 ? 0 : s.intPlaceholders - firstZero;
    return s;
}

// The section applied to |value|; a one-section negative gets "-" in front, unless it shows as zero.
QString render(const Section& s, double magnitude, bool negativeSign)
{
    DecimalForm d = DecimalForm::of(magnitude);
    // Moving the exponent multiplies by 100 or divides by 1000 without binary error: 1234567 with
    // "#,##0," goes from exponent 7 to 4 and shows as 1,235.
    if (d.count > 0)
        d.exponent += 2 * s.percents - 3 * s.scale;
    int exponentValue = 0;
    if (s.exponent && d.count > 0) {
        const int intDigits = std::max(s.intPlaceholders, 1);
        // 12345 with "0.00E+00" has exponent 5 and one integer digit, so exponentValue is 4 and
        // the digits round to 1.23, giving 1.23E+04.
        exponentValue = d.exponent - intDigits;
        d.exponent = intDigits;
        d.roundTo(s.fracPlaceholders, Halves::AwayFromZero);
        exponentValue += d.exponent - intDigits;  // 9.99 may round up to 10.0
        d.exponent = intDigits;
    } else {
        d.roundTo(s.fracPlaceholders, Halves::AwayFromZero);
    }

    // The integer digits are padded to the mandatory ones; index 0 is the most significant.
    const int intLength = d.count > 0 ? std::max(d.exponent, 0) : 0;
    const int len = std::max(intLength, s.intMandatory);
    int fracShown = s.fracMandatory;
    // Optional decimals show up to the last nonzero digit: "0.0##" writes 1.250 as 1.25 and 1.500
    // as 1.5.
    for (int k = s.fracPlaceholders; k > fracShown; --k)
        if (d.digitAt(-k) != '0') {
            fracShown = k;
            break;
        }

    QVarLengthArray<char16_t, 64> out;
    // Tested after the rounding, when a count of 0 means that no nonzero digit is left to show.
    if (negativeSign && d.count > 0)
        out.append(u'-');
    auto append = [&](QStringView text) { out.append(text.utf16(), text.size()); };
    auto emitIntegerDigits = [&](int from, int to) {  // [from, to) of the integer digits
        for (int i = from; i < to; ++i) {
            const int power = len - 1 - i;
            out.append(char16_t(d.digitAt(power)));
            if (s.grouping && power > 0 && power % 3 == 0)
                out.append(u',');
        }
    };
    // Without integer placeholders the integer digits still show, in front of the point.
    bool integerDone = s.intPlaceholders > 0;
    auto emitIntegerHere = [&] {
        if (!integerDone)
            emitIntegerDigits(0, len);
        integerDone = true;
    };

    int intSeen = 0;
    int fracSeen = 0;
    bool inFraction = false;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Kind::Zero:
        case Kind::Hash:
            if (inFraction) {
                ++fracSeen;
                if (fracSeen <= fracShown)
                    out.append(char16_t(d.digitAt(-fracSeen)));
            } else {
                // The leftmost placeholder takes every digit that has no placeholder of its own.
                const int index = len - s.intPlaceholders + intSeen;
                // 12345 with "0-00" has len 5 and three placeholders: the first writes 123, the
                // others 4 and 5, giving 123-45. When len is smaller than the number of
                // placeholders, index starts negative and nothing is written until it reaches 0.
                if (intSeen == 0)
                    emitIntegerDigits(0, std::max(index + 1, 0));
                else if (index >= 0)
                    emitIntegerDigits(index, index + 1);
                ++intSeen;
            }
            break;
        case Kind::Point:
            emitIntegerHere();
            out.append(u'.');
            inFraction = true;
            break;
        case Kind::Comma: break;
        case Kind::Percent: out.append(u'%'); break;
        case Kind::Exponent:
            emitIntegerHere();
            inFraction = true;
            append(t.text);
            if (exponentValue < 0)
                out.append(u'-');
            else if (t.alwaysSign)
                out.append(u'+');
            append(QString::number(std::abs(exponentValue)).rightJustified(t.minDigits, u'0'));
            break;
        case Kind::Literal: append(t.text); break;
        }
    }
    emitIntegerHere();
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

}  // namespace

NumberPattern::NumberPattern(QStringView pattern)
{
    for (QStringView section : SplitSections(pattern))
        sections_.push_back(compile(section));
}

QString NumberPattern::format(double value) const
{
    if (!std::isfinite(value))
        return NumberText(value);
    // SplitSections returns at least one section, so index 0 exists even for an empty pattern.
    const Section* section = &sections_[0];
    bool signInFront = value < 0;
    // A negative section brings its own sign or brackets, so no "-" is added. When it is empty,
    // the first section is used and the "-" goes in front.
    if (value < 0 && sections_.size() >= 2 && !sections_[1].empty) {
        section = &sections_[1];
        signInFront = false;
    } else if (value == 0 && sections_.size() >= 3 && !sections_[2].empty) {
        section = &sections_[2];
    }
    if (section->empty)
        return NumberText(value);
    return render(*section, std::fabs(value), signInFront);
}

}  // namespace rt::detail
