#pragma once

#include <QStringList>

// The season titles of the history grids, the first five of the edition's rows of the league's
// "HistoricalRowTitles" by sortOrder; the first is the projection's ("2016 P"). A missing table
// raises the database error.
QStringList ReadHistoricalRowTitles();
