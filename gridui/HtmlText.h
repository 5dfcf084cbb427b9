#pragma once

#include <QString>

// Turns HTML into the text it renders to. The application installs the Qt form; until then tags
// are stripped.
class HtmlText {
public:
    virtual ~HtmlText() = default;

    virtual QString PlainText(const QString& html) const = 0;
};

HtmlText& HtmlConverter();
// Installs a converter (not owned); nullptr restores the default.
void SetHtmlConverter(HtmlText* converter);
