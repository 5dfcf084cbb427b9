#pragma once

#include "draft/ItemList.h"

#include <QString>

#include <cstdint>

// The logic of the "Undraft/Replace Player" dialog: delete a rostered player without replacement,
// or replace him by a player of a chosen position who is on no roster. The caller sets player,
// team and position, shows the dialog and reads the choice back.
class AskReplacePresenter {
public:
    AskReplacePresenter();

    void SetPlayerId(int32_t playerId);
    void SetTeamId(int32_t teamId) { teamId_ = teamId; }
    void SetPosition(const QString& position) { position_ = position; }
    // The selected player's id; the stored id while none is selected.
    int32_t PlayerId() const;
    int32_t TeamId() const { return teamId_; }
    // The selected position's text.
    QString Position() const;
    bool Delete() const { return delete_; }
    bool Cancelled() const { return cancelled_; }
    // Both lists for the position, the player selected.
    void SetPositionPlayer(const QString& position, int32_t playerId);

    const ItemList& PositionList() const { return positions_; }
    const ItemList& PlayerList() const { return players_; }
    // Another position: its players, none excepted, the first selected.
    void ChoosePosition(int index);
    void ChoosePlayer(int index) { players_.SetListIndex(index); }
    // Exactly one of the two boxes is ticked.
    void SetDelete(bool ticked) { delete_ = ticked; }
    void SetReplace(bool ticked) { delete_ = !ticked; }
    void Ok() {}
    void Cancel() { cancelled_ = true; }

private:
    void fillPlayers(const QString& position, int32_t playerId);

    int32_t playerId_ = 0;
    int32_t teamId_ = 0;
    QString position_;
    bool delete_ = false;
    bool cancelled_ = false;
    ItemList positions_;
    ItemList players_;
};
