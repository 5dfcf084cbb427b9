#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The ranged rule of one stat in one position group: up to 11 ranges of the stat's value, each
// with base points for reaching it and points per unit inside it, in the order they were added.
class advScoringParameter {
public:
    static constexpr int16_t maxRanges = 11;

    int16_t advScoringParameterId() const { return advScoringParameterId_; }
    void setAdvScoringParameterId(int16_t value) { advScoringParameterId_ = value; }
    const QString& position() const { return position_; }
    void setPosition(QString value) { position_ = std::move(value); }
    const QString& parameter() const { return parameter_; }
    void setParameter(QString value) { parameter_ = std::move(value); }
    int16_t rangeCount() const { return rangeCount_; }

    // Index 0 to 10, else error 9.
    double fromValue(int16_t i) const { return range(i).fromValue; }
    double toValue(int16_t i) const { return range(i).toValue; }
    double basePoints(int16_t i) const { return range(i).basePoints; }
    double additionalUnit(int16_t i) const { return range(i).additionalUnit; }
    double pointThereAfter(int16_t i) const { return range(i).pointThereAfter; }

    // Replaces the range that holds the rounded from value, else appends one (a twelfth fails
    // with error 9).
    void addRange(double from, double to, double base, double unit, double pointsPerUnit);
    // Ranges below the value's range give their full unit points, the value's range the units up
    // to the value and its base points. A value below the first range scores 0; a value in a gap
    // between two ranges scores as the top of the range below it; a value above the last range
    // counts its units beyond that range's end.
    double calculatePoints(double value) const;
    // The range holding the rounded value; below the first range 0, in a gap or above the last
    // range the last range below the value; -1 for a rule without ranges and a value of 0 or more.
    int16_t lookupIndex(double value) const;

private:
    struct Range {
        double fromValue = 0;
        double toValue = 0;
        double basePoints = 0;
        double additionalUnit = 0;
        double pointThereAfter = 0;
    };

    const Range& range(int16_t i) const;
    int16_t FindRange(double value) const;  // -1 when no range holds the rounded value
    // The range a value that no range holds is scored by (see lookupIndex).
    int16_t rangeOutside(double value) const;

    int16_t advScoringParameterId_ = 0;
    QString position_;
    QString parameter_;
    int16_t rangeCount_ = 0;
    std::array<Range, maxRanges> ranges_{};
};
