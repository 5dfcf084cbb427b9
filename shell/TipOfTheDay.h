#pragma once

#include <QString>
#include <QStringList>

// The tips of the tip-of-the-day dialog: one per non-empty line of "Tips.txt" (baseball
// "BBTips.txt") in the program folder, shown one at a time; Next goes round.
class TipOfTheDay {
public:
    explicit TipOfTheDay(const QString& programFolder);

    static QString FileName();
    // "There are no tips." when the file is missing or empty.
    QString Current() const;
    void Next();
    int count() const { return int(tips_.size()); }

private:
    QStringList tips_;
    int index_ = 0;
};
