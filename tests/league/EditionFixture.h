#pragma once

#include "common/Edition.h"

#include <QString>

// Runs a test as one edition and restores the football edition afterwards.
class EditionScope {
public:
    explicit EditionScope(const char* sport, int season = 2016) { Edition::Set(QString::fromLatin1(sport), season); }
    ~EditionScope() { Edition::Set(QStringLiteral("FB"), 2016); }
    EditionScope(const EditionScope&) = delete;
    EditionScope& operator=(const EditionScope&) = delete;
};
