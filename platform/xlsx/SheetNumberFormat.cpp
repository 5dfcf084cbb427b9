#include "platform/xlsx/SheetNumberFormat.h"

#include "platform/runtime/DateFormat.h"
#include "platform/runtime/PatternLiterals.h"

#include <QStringList>

#include <algorithm>

namespace xlsx {

namespace {

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

// One section of the pattern, the literals gathered into quoted runs.
QString sectionCode(QStringView section)
{
    QString code;
    QString literal;
    const auto flush = [&] {
        if (literal.isEmpty())
            return;
        code += u'"' + literal + u'"';
        literal.clear();
    };
    const auto addLiteral = [&](QStringView text) {
        for (const QChar c : text) {
            if (c == u'"') {
                flush();
                code += QStringLiteral("\\\"");
            } else {
                literal += c;
            }
        }
    };
    bool point = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        QStringView escaped;
        if (const qsizetype taken = rt::detail::EscapedLiteral(section, i, &escaped)) {
            addLiteral(escaped);
            i += taken - 1;
        } else if (isPlaceholder(c) || c == u',' || c == u'%' || (c == u'.' && !point)) {
            point = point || c == u'.';
            flush();
            code += c;
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size() && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            flush();
            code += section.mid(i, 2);
            for (i += 2; i < section.size() && isPlaceholder(section[i]); ++i)
                code += section[i];
            --i;
        } else {
            addLiteral(section.mid(i, 1));
        }
    }
    flush();
    return code;
}

}  // namespace

std::optional<QString> SheetNumberFormat(QStringView pattern)
{
    if (pattern.isEmpty())
        return QString();
    if (rt::detail::DatePattern(pattern).isDatePattern())
        return std::nullopt;
    // The runtime's fourth section is for Null, the spreadsheet's for text.
    const std::vector<QStringView> all = rt::detail::SplitSections(pattern);
    QList<QStringView> parts(all.begin(), all.begin() + std::min<std::size_t>(all.size(), 3));
    // An empty section stands for the first one: at the end it can go, as the spreadsheet does
    // the same without it; between two others it shows negative numbers as the first one with a
    // minus sign.
    while (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    QStringList codes;
    for (QStringView section : parts)
        codes << (section.isEmpty() ? QStringLiteral("\"-\"") + sectionCode(parts.first()) : sectionCode(section));
    return codes.join(u';');
}

}  // namespace xlsx
