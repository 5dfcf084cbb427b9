#pragma once

#include "playermenu/PlayerMenuPopup.h"

class QMenu;
class QWidget;

// The player menu as a QMenu at the pointer: sub-menus, separators before groups, check marks,
// labels, and an entry with a description as a two-line item. F2 in it chooses its Quick Draft
// entry.
class QtPlayerMenuPopup : public PlayerMenuPopup {
public:
    explicit QtPlayerMenuPopup(QWidget* parent) : parent_(parent) {}

    const PlayerMenuEntry* ShowAtPointer(const PlayerMenu& menu) override;
    // The menu as it would show, for tests and screenshots; the caller owns it.
    QMenu* BuildMenu(const PlayerMenu& menu) const;
    // The hourglass of the whole application, for owners' SetBusyPointer.
    static void SetBusyPointer(bool busy);

private:
    QWidget* parent_;
};
