#include "players/PlayerModule.h"

#include "common/Edition.h"

namespace PlayerModule {

bool IsDummyPlayerId(int32_t playerId)
{
    const int32_t first = Edition::IsBaseball() ? 30000 : 50000;
    return playerId >= first && playerId < first + 10000;
}

}  // namespace PlayerModule
