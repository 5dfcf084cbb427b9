#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The weekly weights of one player: the share of his season total that falls in each of the 17
// weeks (index 0 is week 1). Index 17 exists and always holds 0.
class AdvScoringWeight {
public:
    int32_t playerId() const { return playerId_; }
    void setPlayerId(int32_t value) { playerId_ = value; }
    static constexpr int16_t numberWeeks() { return 17; }

    // Week index 0 to 17, else error 9.
    void setWeight(int16_t week, double weight);
    double getWeight(int16_t week) const;

private:
    static size_t index(int16_t week);

    int32_t playerId_ = 0;
    std::array<double, 18> weights_{};
};
