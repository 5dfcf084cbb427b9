#pragma once

namespace WinApi {

// Start-up and several windows choose their colours and folders by this; the modern choice holds.
constexpr bool IsVistaOrLater()
{
    return true;
}

}  // namespace WinApi
