#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median time of the runs in milliseconds: other work on the machine lengthens single runs.
template <class Work>
double MedianMs(int runs, Work work)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.restart();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return Median(std::move(times));
}

// One measure as a line "name: value unit", the form every benchmark reports in.
inline void PrintMeasure(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}
