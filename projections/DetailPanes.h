#pragma once

#include "common/AppEventClass.h"
#include "platform/grid/GridTypes.h"
#include "projections/HistoricalRowTitles.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The tabbed detail control above the lists (season history; in baseball also impact and
// forecaster), as the projections window uses it. The detail panes build it; until then the window
// holds the empty one, whose place stays blank.
class DetailPanes {
public:
    struct Rect {
        grid::Twips left = 0, top = 0, width = 0, height = 0;
    };

    virtual ~DetailPanes() = default;
    // Sets the history pane up for the player type (baseball: also the tabs by the in-season mode).
    virtual void Setup(int16_t /*playerType*/) {}
    // Shows the player of that display row of the list (the player type); row -1: none given.
    virtual void ChangePlayer(int16_t /*list*/, int /*row*/) {}
    // "Impact", "Forecaster" or "Historical"; any other name does nothing.
    virtual void ChangeTab(const QString& /*name*/) {}
    // Lays the tabs out again to the control's width.
    virtual void Resize() {}
    virtual void PlayerDraftedEvent(AppEventClass& /*record*/) {}
    virtual void PlayerUnDraftedEvent(AppEventClass& /*record*/) {}
    // The window's layout moves the control onto its rectangle (twips of the window).
    virtual void Move(const Rect& /*rect*/) {}
    // The season titles of the history grid's rows 1 to 5; row 1 is the projection. The league's
    // titles until the history pane shows its own.
    virtual QStringList HistoricalRowTitles() const { return ReadHistoricalRowTitles(); }
};

// The selected player's detail display (name line, notes, chart): the calls the list handlers make
// of the projection workspace's detail area. Empty until that area is built.
class PlayerDetails {
public:
    virtual ~PlayerDetails() = default;
    virtual void ShowPlayerDetails(int16_t /*list*/, int /*row*/, int /*col*/) {}
    virtual void ShowPlayerNotes(int16_t /*list*/, int /*row*/) {}
    virtual void DisplayLastPlayer() {}
};
