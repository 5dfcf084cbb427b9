#pragma once

#include "data/generator/DemoRandom.h"

#include <QSet>
#include <QString>

// Fictional player names, unique within one edition: first names from a list, surnames built
// from syllables so that no real player is named.
class DemoNames {
public:
    struct Name {
        QString first;
        QString last;
        QString listed() const { return last + QStringLiteral(", ") + first; }  // "last, first"
        QString full() const { return first + u' ' + last; }
    };

    explicit DemoNames(DemoRandom& random) : random_(random) {}
    Name Next();

private:
    DemoRandom& random_;
    QSet<QString> used_;
};
