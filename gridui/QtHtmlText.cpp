/*
 * Parses the HTML into a temporary document, so nothing carries over between calls.
 */
#include "gridui/QtHtmlText.h"

#include <QTextDocument>

QString QtHtmlText::PlainText(const QString& html) const
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}
