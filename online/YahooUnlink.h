#pragma once

#include <functional>

namespace Comm {

// The unlink command: refused while the companion runs; asks first when a league is linked;
// then resets the link, stops the poll and says so. Answers whether it unlinked.
bool UnlinkFromYahoo(const std::function<void()>& stopPoll);

}  // namespace Comm
