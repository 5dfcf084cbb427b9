#pragma once

#include <QString>

#include <cstdint>

// The window whose grid opened the player menu. It is also the sender the draft engine passes on
// with its events and asks to recolour a player.
class PlayerMenuOwner {
public:
    virtual ~PlayerMenuOwner() = default;

    virtual QString Caption() const = 0;
    // The projections window's revert of the player's overrides.
    virtual void Revert(int32_t playerId) = 0;
    // Shows the player in the projections window.
    virtual void LocatePlayer(int32_t playerId) = 0;
    // The roster board's own entry: edit the name of the team in the column.
    virtual void RenameTeam(const QString& column) = 0;
    // The hourglass pointer while a pick is carried out.
    virtual void SetBusyPointer(bool busy) = 0;
};
