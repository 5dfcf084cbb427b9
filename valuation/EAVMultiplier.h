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
    // Empties the table and reads it from the league database.
    void load();

private:
    std::vector<Range> ranges_;
};
