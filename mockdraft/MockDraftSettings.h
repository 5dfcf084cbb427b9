#pragma once

#include <QString>

#include <cstdint>

// The mock draft's stored options: per user (the draft factor and the check boxes, each in a
// section of its own name) and per league (the picks boxes).
namespace MockDraftSettings {

// The settings section of a league's mock draft: "FBPickMock" (the sport code first) and the
// league name, whose "/" and "\" are escaped so that they do not nest the section.
QString LeagueSection(const QString& leagueName);
// The picks a mock draft makes by default: nine in ten of the league's starter slots (teams times
// starters first), rounded half to even.
int32_t DefaultPickCount(int32_t startersPerTeam, int32_t teams);
// Stores the count under "PickMock" of the league's section.
void SavePickCount(const QString& leagueName, int32_t picks);

// The user's factor, "AutoDraftFactorMock" (default "VAM").
QString ReadFactor();
void SaveFactor(const QString& factor);
// A check box stored under the key as its own section ("AskMeMock"): 0 or 1; a stored text that is
// no number gives the default.
int ReadCheckBox(const QString& key, int defaultValue);
void SaveCheckBox(const QString& key, int value);
// A number of the league's section ("PickMock", "MidTierPick", "MidTier"): the stored whole number,
// or the default when nothing or no number is stored.
int32_t ReadLeagueNumber(const QString& leagueName, const QString& key, int32_t defaultValue);
void SaveLeagueText(const QString& leagueName, const QString& key, const QString& text);

}  // namespace MockDraftSettings
