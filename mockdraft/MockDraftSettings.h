#pragma once

#include <QString>

#include <cstdint>

// The mock draft's per-league settings.
namespace MockDraftSettings {

// The settings section of a league's mock draft: "FBPickMock" (the sport code first) and the
// league name.
QString LeagueSection(const QString& leagueName);
// The picks a mock draft makes by default: nine in ten of the league's starter slots, rounded
// half to even.
int32_t DefaultPickCount(int32_t startersPerTeam, int32_t teams);
// Stores the count under "PickMock" of the league's section.
void SavePickCount(const QString& leagueName, int32_t picks);

}  // namespace MockDraftSettings
