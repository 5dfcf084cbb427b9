#pragma once

#include "gridui/HtmlText.h"

// HTML to text through QTextDocument, as a rich-text view would render it; installs itself for
// its lifetime.
class QtHtmlText : public HtmlText {
public:
    QtHtmlText() { SetHtmlConverter(this); }
    ~QtHtmlText() override { SetHtmlConverter(nullptr); }

    QString PlainText(const QString& html) const override;
};
