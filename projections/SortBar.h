#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct ColumnIndexes;

// The sort bar of the projections window: seven captioned buttons whose captions follow the
// edition, the league's fantasy system and its league type, and the sort each caption asks for.
namespace SortBar {

constexpr int buttonCount = 7;

struct Label {
    QString caption;
    bool visible = false;
};
using Labels = std::array<Label, buttonCount>;

// Football "Fantasy Pts", "Name", "Team"; baseball "Fantasy Pts" (points leagues) or
// "Rotisserie" and "VAM", with the four league sorts when the league type holds both "NL" and
// "AL". Button 1 ("Position") is never shown.
Labels InitSortButtons(const QString& fantasySystem, const QString& leagueType);

// Two keys as table columns; key2 -1 for none. The table ends in key2 order with ties in key1
// order.
struct Request {
    int32_t key1 = -1;
    bool ascending1 = false;
    int32_t key2 = -1;
    bool ascending2 = false;
};

// The request of a caption from the columns cached for the list's table and stat period; none
// for a caption without a sort. The value column is "effFP" in points leagues, else "eff$".
std::optional<Request> RequestFor(const QString& caption, const ColumnIndexes& columns, const QString& fantasySystem);

}  // namespace SortBar
