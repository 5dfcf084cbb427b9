/*
 * Keeps the sport code and season in two variables private to this file; Set writes them and the
 * other functions derive their answers from them at each call, so a later Set takes effect at
 * once.
 */
#include "common/Edition.h"

namespace Edition {

namespace {
QString sportCode = QStringLiteral("FB");
int season = 0;
}  // namespace

void Set(const QString& code, int year)
{
    sportCode = code;
    season = year;
}

const QString& SportCode()
{
    return sportCode;
}

int Season()
{
    return season;
}

QString SeasonText()
{
    return QString::number(season);
}

bool IsBaseball()
{
    return sportCode == u"BB";
}

QString DataFolderName()
{
    return DataFolderName(sportCode, SeasonText());
}

QString DataFolderName(const QString& code, const QString& seasonText)
{
    return (code == u"BB" ? QStringLiteral("TolvernBaseball ") : QStringLiteral("TolvernFootball ")) + seasonText;
}

}  // namespace Edition
