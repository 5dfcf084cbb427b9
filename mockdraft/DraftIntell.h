#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class MockCandidates;
class PlayerS;

// The draft-intelligence list: the available players who fit the user's roster, best first by the
// user's draft factor.
namespace DraftIntell {

// The compact table's column the factor sorts by: "EAV" EAV$, "ADP" ADP (ascending), "VAM" effVAM,
// "FP" FP, any other text the player id; names compare exactly.
int32_t GetFactorCol(const QString& factor, const PlayerS& table, bool& ascending);
// The places of the factor order the list examines, first to limit - 1: s to n - s - 1, or s to
// n - 2 when n - s < s.
std::pair<int32_t, int32_t> PlacesToExamine(int32_t candidates, int32_t skip);
// A listed player: his candidate and his place in the factor order.
struct IntelPlace {
    int32_t candidate;
    int32_t place;
    bool operator==(const IntelPlace&) const = default;
};
// Fills candidates anew with every undrafted player within the team's position caps and lists
// those the open-slot test places on the team, in factor order. The skip count leaves out the
// first s places and, with at least 2s candidates, the last s too.
std::vector<IntelPlace> BuildIntelList(int32_t teamNumber, const QString& factor, int32_t skip, bool favourStarters,
                                       MockCandidates& candidates);

}  // namespace DraftIntell
