#pragma once

#include <QStringView>

#include <vector>

namespace rt::detail {

// The literal text of a format pattern at position i when it starts with "\" (one character) or
// '"' (up to the closing quote); returns how many pattern characters it takes, 0 when neither.
inline qsizetype EscapedLiteral(QStringView pattern, qsizetype i, QStringView* text)
{
    if (pattern[i] == u'\\') {
        *text = pattern.mid(i + 1, 1);
        return i + 1 < pattern.size() ? 2 : 1;
    }
    if (pattern[i] == u'"') {
        const qsizetype close = pattern.indexOf(u'"', i + 1);
        const qsizetype end = close < 0 ? pattern.size() : close;
        *text = pattern.mid(i + 1, end - i - 1);
        return end - i + (close < 0 ? 0 : 1);
    }
    return 0;
}

// The sections of a format pattern, split at each ";" that is neither quoted nor escaped.
inline std::vector<QStringView> SplitSections(QStringView pattern)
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

// Appends literal text to a token list, merging it with a literal token before it.
template <class Token>
void AppendLiteral(std::vector<Token>& tokens, QStringView text)
{
    using Kind = decltype(Token::kind);
    if (!tokens.empty() && tokens.back().kind == Kind::Literal)
        tokens.back().text += text;
    else
        tokens.push_back({Kind::Literal, text.toString()});
}

}  // namespace rt::detail
