#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

#include <cstdint>
#include <vector>

// One position button above the lists: the caption is what the row filter compares, the key
// (the button's tag) names the list through its player type. Places are twips in the button bar.
struct ListButton {
    QString key;
    QString caption;
    grid::Twips left = 0;
    grid::Twips width = 0;
};

namespace ListButtons {

// Room for the baseball edition's sixteen buttons; football uses the first nine.
constexpr int buttonSlots = 16;
// Room for the state kept per list, indexed by player type.
constexpr int listSlots = 10;

// The running edition's buttons in index order: football QB to LB (DB, DL and LB share the
// defensive players' list), baseball the sixteen positions and groups.
const std::vector<ListButton>& ForEdition();
// The list a button shows: the player type of its key.
int16_t ListIndex(const ListButton& button);

}  // namespace ListButtons
