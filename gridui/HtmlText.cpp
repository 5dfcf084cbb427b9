/*
 * Holds the converter that callers share, starting with a built-in one that removes tags by
 * pattern and then decodes four entities.
 */
#include "gridui/HtmlText.h"

#include <QRegularExpression>

namespace {

struct TagStripper : HtmlText {
    QString PlainText(const QString& html) const override
    {
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        QString text = html;
        // Tags go before the entities are decoded, so escaped angle brackets in the text stay as
        // characters.
        text.remove(tag);
        return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    }
};

TagStripper tagStripper;
HtmlText* installed = &tagStripper;

}  // namespace

HtmlText& HtmlConverter()
{
    return *installed;
}

void SetHtmlConverter(HtmlText* converter)
{
    installed = converter ? converter : &tagStripper;
}
