#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

// The command line the benchmarks share: [league database] [--league FILE] [--baseball] [--runs N].
struct BenchArguments {
    int runs = 20;
    QString league;  // empty for the shipped demo
    bool baseball = false;

    static BenchArguments Parse(const QStringList& args, int defaultRuns)
    {
        BenchArguments parsed;
        parsed.runs = defaultRuns;
        for (int i = 1; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
                parsed.runs = std::max(1, args[++i].toInt());
            else if (args[i] == QLatin1String("--league") && i + 1 < args.size())
                parsed.league = args[++i];
            else if (args[i] == QLatin1String("--baseball"))
                parsed.baseball = true;
            else
                parsed.league = args[i];
        }
        return parsed;
    }
};
