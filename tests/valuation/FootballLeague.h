#pragma once

#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"

// Loads the fixture's league as a 12-team football points league with one QB slot (plus the
// positions the test added before), every option off; tests change what they need with
// LeagueInfo::SetValue afterwards.
inline void LoadFootballLeague(LeagueFixture& league, double teamBudget = 200)
{
    league.positions({{"QB", 1, "QB", 0}});
    league.teams(12);
    league.db().Execute(QStringLiteral("update Teams set budget = ?"), {teamBudget});
    league.set(QStringLiteral("teamCount = 12, excludeWeek17 = 0, usesSpecialTeams = 0, usesCombinations = 0, "
                              "rankDisplayOption = 'Fantasy Points', serpentineOrder = 0, serpentineDirection = 0, "
                              "draftOption = '', inflation = 0, cheatsheetDisplayOption = '', "
                              "manualBudgetAllocation = 0, manualDollarAllocation = 0, copyRushingSettings = 0, "
                              "copyReceivingSettings = 0, fbUsesDollars = 0, flexDefinition = '', "
                              "flexDefinition2 = '', flexDefinition3 = '', positionEligibility = 0, "
                              "hittingSplit = 0, pitchingSplit = 0, pitcherFactor = 1, batterFactor = 1"));
    League().reload();
}
