#pragma once

#include <cstdint>
#include <vector>

// The league's table of expected-auction-value multipliers by percentile range, highest range
// first. The multiplier columns are numbered 1 aggressive, 2 typical, 3 conservative, so that the
// league's eavOption selects one directly.
class EAVMultiplier {
public:
    struct Range {
        double fromValue = 0;
        double multipliers[3] = {0, 0, 0};
    };

    int16_t rangeCount() const { return int16_t(ranges_.size()); }
    const std::vector<Range>& ranges() const { return ranges_; }
    void resetLookup() { cursor_ = 0; }
    // The multiplier of the first range, highest first, whose fromValue is at most the percentile,
    // in the option's column (1 to 3); 0 when none is. Percentile 0 takes the lowest range, so
    // players outside the starter pool still get its multiplier. An option outside 1 to 3 gives 0.
    double lookup(double percentile, int16_t eavOption);
    // Empties the table and reads it from the league database.
    void load();

private:
    std::vector<Range> ranges_;
    int16_t cursor_ = 0;
};
