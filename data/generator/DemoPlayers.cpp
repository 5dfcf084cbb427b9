/*
 * Draws or formats the player details that do not depend on the sport; the caller's generator is
 * the only state that changes, so the order of calls decides the values.
 */
#include "data/generator/DemoPlayers.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace DemoPlayers {

const QStringList& AdpColumns()
{
    static const QStringList columns = QStringLiteral(
        "adpInput adpInputYahoo adpInputCBS adpInputESPN adpInputNFFC adpInputMFL adpInputMFLPPR")
                                          .split(u' ');
    return columns;
}

db::Params AdpValues(DemoRandom& random, double rank, double spread)
{
    db::Params values{rt::Variant::null()};
    double sum = 0;
    for (qsizetype source = 1; source < AdpColumns().size(); ++source) {
        if (rank <= 0) {
            values.push_back(rt::Variant::null());
            continue;
        }
        const double factor = random.uniform(0.88, 1.12);
        const double adp = std::max(1.0, rank * factor + random.normal(0, spread));
        sum += adp;
        values.push_back(std::round(adp * 100) / 100);
    }
    // Slot 0 was reserved at the start and is filled last, from the unrounded sum over the six
    // sources.
    if (rank > 0)
        values[0] = std::round(sum / double(AdpColumns().size() - 1) * 100) / 100;
    return values;
}

QString Birthday(DemoRandom& random, int youngest, int oldest)
{
    // One draw per statement, in the order the shipped birthdays were drawn: the day before the month.
    const int age = random.between(youngest, oldest);
    // Stopping at 28 keeps the date valid in every month, February included.
    const int day = random.between(1, 28);
    const int month = random.between(1, 12);
    return QDate(2016 - age, month, day).toString(Qt::ISODate);
}

QString DummyName(const char* position, int number)
{
    return QStringLiteral("Dummy %1 %2").arg(QString::fromUtf8(position)).arg(number);
}

}  // namespace DemoPlayers
