#pragma once

#include <cstdint>

// One pick of the draft order.
struct DraftOrderClass {
    int32_t draftOrder = 0;  // overall pick number
    int32_t RoundNumber = 0;
    int32_t PickNumber = 0;  // pick within the round
    int32_t teamId = 0;      // id of the team that makes the pick
    int32_t KeeperId = 0;    // player id of the keeper who takes the pick; 0 = none
    double KeeperCost = 0;
};
