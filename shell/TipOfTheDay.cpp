/*
 * Reads the edition's tip file once, in the constructor, and then serves the tips from memory.
 * Current shows the tip at index_, which Next moves on.
 */
#include "shell/TipOfTheDay.h"

#include "common/Edition.h"

#include <QFile>

TipOfTheDay::TipOfTheDay(const QString& programFolder)
{
    QFile file(programFolder + u'/' + FileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString tip = line.trimmed();
        if (!tip.isEmpty())
            tips_ << tip;
    }
}

QString TipOfTheDay::FileName()
{
    return Edition::IsBaseball() ? QStringLiteral("BBTips.txt") : QStringLiteral("Tips.txt");
}

QString TipOfTheDay::Current() const
{
    return tips_.isEmpty() ? QStringLiteral("There are no tips.") : tips_.at(index_);
}

void TipOfTheDay::Next()
{
    // The test avoids a remainder by zero; with three tips index_ goes 0, 1, 2, 0.
    if (!tips_.isEmpty())
        index_ = (index_ + 1) % int(tips_.size());
}
