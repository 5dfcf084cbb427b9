#pragma once

// The draft inflation factors: of all players, of pitchers and of batters.
struct InflationClass {
    double overall = 0;
    double pitching = 0;
    double hitting = 0;
};

// The program's one instance, created on first use.
InflationClass& Inflation();
